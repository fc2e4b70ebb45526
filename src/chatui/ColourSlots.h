#pragma once

#include <array>
#include <cstdint>

namespace tavlo {

// The colours the message display writes with; every caller picks one before it appends.
enum class ColourSlot : std::uint8_t { Info, Channel, Private, OwnAction, Info2, Own };

struct Rgb {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    bool operator==(const Rgb&) const = default;
};

// The six slots with the values the main window starts with.
class ColourSlots {
public:
    ColourSlots();

    Rgb colour(ColourSlot slot) const { return colours_[static_cast<std::size_t>(slot)]; }
    void setColour(ColourSlot slot, Rgb colour) { colours_[static_cast<std::size_t>(slot)] = colour; }

private:
    std::array<Rgb, 6> colours_;
};

}  // namespace tavlo

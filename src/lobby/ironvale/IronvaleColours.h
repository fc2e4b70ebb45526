#pragma once

#include "chatui/ColourSlots.h"

#include <cstdint>

namespace tavlo {

inline constexpr int kIronvaleColourCount = 6;

// A colour button: the face it is drawn with and the shade that also writes the player's name
// in the user list.
struct IronvaleColourButton {
    Rgb face;
    Rgb shade;
};

constexpr bool isIronvaleColour(std::int32_t index) { return index >= 0 && index < kIronvaleColourCount; }
// The button of an index for which isIronvaleColour holds.
const IronvaleColourButton& ironvaleColourButton(int index);
// The name colour in the user list (0x00BBGGRR): the button's shade, black for any other index.
std::uint32_t ironvaleNameColour(std::int32_t index);
// The colour after `index`, the last one wrapping to the first.
constexpr int nextIronvaleColour(int index) { return (index + 1) % kIronvaleColourCount; }

}  // namespace tavlo

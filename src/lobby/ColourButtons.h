#pragma once

#include "chatui/ColourSlots.h"

#include <cstdint>

namespace tavlo {

// A colour button of a lobby panel: the face it is drawn with and the shade that also writes
// the player's name in the user list.
struct ColourButton {
    Rgb face;
    Rgb shade;
    bool operator==(const ColourButton&) const = default;
};

// One set of buttons serves every game, each game owning its own colour values: Ironvale's 0
// to 5 and Duskfall's 8 to 15. Any other value is drawn white with a black shade.
ColourButton colourButton(std::int32_t value);
// A colour as the user list takes it (0x00BBGGRR).
std::uint32_t userListColour(Rgb colour);

// The run of button values one game owns; the value is what travels.
struct ColourValues {
    int first = 0;
    int count = 0;

    constexpr bool holds(std::int32_t value) const { return value >= first && value < first + count; }
    // The value after `value`, the last one wrapping to the first.
    constexpr int next(int value) const { return first + (value - first + 1) % count; }
    // The name colour in the user list (0x00BBGGRR): the button's shade, black for a value
    // outside the run.
    std::uint32_t nameColour(std::int32_t value) const;
};

}  // namespace tavlo

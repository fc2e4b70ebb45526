#pragma once

#include "lobby/ColourButtons.h"

#include <cstdint>

namespace tavlo {

// Duskfall's eight colour buttons carry the values 8 to 15; the value is what travels.
inline constexpr int kFirstDuskfallColour = 8;
inline constexpr int kDuskfallColourCount = 8;
inline constexpr ColourValues kDuskfallColours{kFirstDuskfallColour, kDuskfallColourCount};

constexpr bool isDuskfallColour(std::int32_t value) { return kDuskfallColours.holds(value); }
// The name colour in the user list (0x00BBGGRR): the button's shade, black for any other value.
inline std::uint32_t duskfallNameColour(std::int32_t value) { return kDuskfallColours.nameColour(value); }

}  // namespace tavlo

#pragma once

#include "lobby/ColourButtons.h"

#include <cstdint>

namespace tavlo {

inline constexpr int kIronvaleColourCount = 6;
// Ironvale's colour buttons carry the values 0 to 5.
inline constexpr ColourValues kIronvaleColours{0, kIronvaleColourCount};

constexpr bool isIronvaleColour(std::int32_t index) { return kIronvaleColours.holds(index); }
// The name colour in the user list (0x00BBGGRR): the button's shade, black for any other index.
inline std::uint32_t ironvaleNameColour(std::int32_t index) { return kIronvaleColours.nameColour(index); }

}  // namespace tavlo

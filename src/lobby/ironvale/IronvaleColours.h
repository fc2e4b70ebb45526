#pragma once

#include "lobby/ColourButtons.h"

#include <cstdint>

namespace tavlo {

inline constexpr int kIronvaleColourCount = 6;

constexpr bool isIronvaleColour(std::int32_t index) { return index >= 0 && index < kIronvaleColourCount; }
// The name colour in the user list (0x00BBGGRR): the button's shade, black for any other index.
std::uint32_t ironvaleNameColour(std::int32_t index);
// The colour after `index`, the last one wrapping to the first.
constexpr int nextIronvaleColour(int index) { return (index + 1) % kIronvaleColourCount; }

}  // namespace tavlo

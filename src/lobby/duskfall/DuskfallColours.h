#pragma once

#include <cstdint>

namespace tavlo {

// Duskfall's eight colour buttons carry the values 8 to 15; the value is what travels.
inline constexpr int kFirstDuskfallColour = 8;
inline constexpr int kDuskfallColourCount = 8;

constexpr bool isDuskfallColour(std::int32_t value)
{
    return value >= kFirstDuskfallColour && value < kFirstDuskfallColour + kDuskfallColourCount;
}
// The colour after `value`, the last one wrapping to the first.
constexpr int nextDuskfallColour(int value)
{
    return kFirstDuskfallColour + (value - kFirstDuskfallColour + 1) % kDuskfallColourCount;
}
// The name colour in the user list (0x00BBGGRR): the button's shade, black for any other value.
std::uint32_t duskfallNameColour(std::int32_t value);

}  // namespace tavlo

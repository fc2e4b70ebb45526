/*
 * Looks up button colours by colour value in a fixed table and packs colours into the user list's
 * integer form. nameColour combines the two: a value inside the game's run gives the packed shade
 * of its button, and any other value gives 0.
 */
#include "lobby/ColourButtons.h"

#include <array>

namespace tavlo {
namespace {

struct ValueButton {
    std::int32_t value;
    ColourButton button;
};

constexpr std::array<ValueButton, 14> kButtons = {{
    {0, {{255, 255, 0}, {128, 128, 0}}},
    {1, {{255, 0, 0}, {128, 0, 0}}},
    {2, {{0, 0, 255}, {0, 0, 112}}},
    {3, {{255, 128, 64}, {148, 84, 20}}},
    {4, {{0, 255, 0}, {0, 128, 0}}},
    {5, {{192, 192, 192}, {128, 128, 128}}},
    {8, {{207, 187, 131}, {135, 115, 59}}},
    {9, {{199, 207, 247}, {127, 135, 175}}},
    {10, {{255, 104, 104}, {207, 0, 0}}},
    {11, {{231, 255, 191}, {159, 191, 119}}},
    {12, {{255, 195, 91}, {215, 123, 19}}},
    {13, {{223, 199, 187}, {151, 127, 115}}},
    {14, {{143, 227, 203}, {79, 163, 139}}},
    {15, {{187, 119, 111}, {115, 47, 39}}},
}};

constexpr ColourButton kOtherValue{{255, 255, 255}, {0, 0, 0}};

}  // namespace

ColourButton colourButton(std::int32_t value)
{
    // A linear search of the table; values absent from it, such as 6 and 7, get kOtherValue.
    for (const ValueButton& each : kButtons)
        if (each.value == value)
            return each.button;
    return kOtherValue;
}

std::uint32_t userListColour(Rgb colour)
{
    // Red goes into the low byte, so the colour {1, 2, 3} becomes 0x030201.
    return static_cast<std::uint32_t>(colour.red) | static_cast<std::uint32_t>(colour.green) << 8 |
           static_cast<std::uint32_t>(colour.blue) << 16;
}

std::uint32_t ColourValues::nameColour(std::int32_t value) const
{
    return holds(value) ? userListColour(colourButton(value).shade) : 0;
}

}  // namespace tavlo

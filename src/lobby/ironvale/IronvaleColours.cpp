#include "lobby/ironvale/IronvaleColours.h"

#include <array>

namespace tavlo {
namespace {

constexpr std::array<IronvaleColourButton, kIronvaleColourCount> kButtons = {{
    {{255, 255, 0}, {128, 128, 0}},
    {{255, 0, 0}, {128, 0, 0}},
    {{0, 0, 255}, {0, 0, 112}},
    {{255, 128, 64}, {148, 84, 20}},
    {{0, 255, 0}, {0, 128, 0}},
    {{192, 192, 192}, {128, 128, 128}},
}};

}  // namespace

const IronvaleColourButton& ironvaleColourButton(int index) { return kButtons[static_cast<std::size_t>(index)]; }

std::uint32_t ironvaleNameColour(std::int32_t index)
{
    if (!isIronvaleColour(index))
        return 0;
    const Rgb shade = kButtons[static_cast<std::size_t>(index)].shade;
    return static_cast<std::uint32_t>(shade.red) | static_cast<std::uint32_t>(shade.green) << 8 |
           static_cast<std::uint32_t>(shade.blue) << 16;
}

}  // namespace tavlo

/*
 * Fills the six slots in enum order; Info and Info2 share kInfoColour.
 */
#include "chatui/ColourSlots.h"

namespace tavlo {

namespace {
constexpr Rgb kInfoColour{0, 96, 0};
}

ColourSlots::ColourSlots()
    : colours_{kInfoColour, Rgb{0, 0, 0}, Rgb{96, 0, 96}, Rgb{255, 0, 0}, kInfoColour, Rgb{0, 0, 255}}
{
}

}  // namespace tavlo

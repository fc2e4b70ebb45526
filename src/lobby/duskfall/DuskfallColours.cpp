/*
 * Gives a colour value's user-list name colour: its button's shade, else 0.
 */
#include "lobby/duskfall/DuskfallColours.h"

#include "lobby/ColourButtons.h"

namespace tavlo {

std::uint32_t duskfallNameColour(std::int32_t value)
{
    return isDuskfallColour(value) ? userListColour(colourButton(value).shade) : 0;
}

}  // namespace tavlo

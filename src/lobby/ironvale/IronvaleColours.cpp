/*
 * Maps a colour index to its user-list name colour, else black.
 */
#include "lobby/ironvale/IronvaleColours.h"

namespace tavlo {

std::uint32_t ironvaleNameColour(std::int32_t index)
{
    return isIronvaleColour(index) ? userListColour(colourButton(index).shade) : 0;
}

}  // namespace tavlo

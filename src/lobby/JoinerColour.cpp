/*
 * Keeps a joiner off the colour of the last COLR received, whether the joiner picks that colour or
 * the COLR arrives afterwards.
 */
#include "lobby/JoinerColour.h"

#include "lobby/LobbyActions.h"
#include "lobby/LobbyTexts.h"

namespace tavlo {

bool JoinerColour::select(int colour)
{
    if (colour == hostColour_) {
        showLobbyError(host_, LobbyText::HostsColour);
        return false;
    }
    player_.chooseColour(colour);
    return true;
}

void JoinerColour::received(std::string_view sender, std::int32_t colour)
{
    hostColour_ = colour;
    if (hostColour_ == player_.colour())
        select(player_.colours().next(player_.colour()));
    player_.markColour(sender, colour);
}

}  // namespace tavlo

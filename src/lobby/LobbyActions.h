#pragma once

#include "lobby/LobbyHost.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace tavlo {

// One changed option as "CODE=value" to the channel. Alone in the channel nobody would hear
// it, and the next user to join gets the full string anyway, so nothing is sent then.
void sendSingleOption(LobbyHost& host, std::string_view code, std::int32_t value);
// One changed text option as "CODE='text'", on the same terms.
void sendSingleText(LobbyHost& host, std::string_view code, std::string_view text);
// A full option string to the channel, or to one user when `target` names one.
void sendOptionString(LobbyHost& host, const std::string& options, std::string_view target = {});
// The text of textId in a box with the "Error" caption.
void showLobbyError(LobbyHost& host, int textId);
// The out-of-range box naming the two bounds.
void showRangeError(LobbyHost& host, int minimum, int maximum);

}  // namespace tavlo

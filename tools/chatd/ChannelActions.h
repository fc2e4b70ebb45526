#pragma once

#include "Hub.h"

namespace chatd {

// Replies and membership changes shared by the chat and game commands and the console.
namespace ChannelActions {

// 353 lines (operators marked "@") and 366.
void sendNames(Hub& hub, User& user, Channel& channel);
// 332 when the channel has a topic.
void sendTopic(Hub& hub, User& user, Channel& channel);
// 321, a 322 per chat channel, a 325 per game channel, 323.
void sendList(Hub& hub, User& user);
// What a joiner receives after the join event itself.
void welcomeMember(Hub& hub, User& user, Channel& channel);
// ":kicker KICK #chan victim :reason" to every member, victim included, then the victim goes.
void kick(Hub& hub, Channel& channel, User& victim, const std::string& kicker, const std::string& reason);

}  // namespace ChannelActions

}  // namespace chatd

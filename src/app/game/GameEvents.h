#pragma once

namespace tavlo {

class ChannelControl;
struct ClientParts;
class EventRoutes;
class GameChannel;
class SessionControl;

// The game-channel events: a user's JOINGAME, option strings, the game start, and the channel
// check of the return after a game.
void routeGameEvents(EventRoutes& routes, ClientParts& parts, GameChannel& game, ChannelControl& channel,
                     SessionControl& session);

}  // namespace tavlo

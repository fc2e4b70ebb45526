#pragma once

namespace tavlo {

class ChannelState;
struct ClientParts;
class EventRoutes;
class GameControl;
class SessionControl;

// Users joining, leaving, kicked, renamed, given modes; the names lists.
void routeMembershipEvents(EventRoutes& routes, ClientParts& parts, ChannelState& channel, SessionControl& session,
                           GameControl& game);
// Join refusals, topics and the advertisement period.
void routeChannelStateEvents(EventRoutes& routes, ClientParts& parts, ChannelState& channel,
                             SessionControl& session);
// The channel listing.
void routeChannelListEvents(EventRoutes& routes, ClientParts& parts, ChannelState& channel);
// Messages and information replies shown in the display.
void routeInformationEvents(EventRoutes& routes, ClientParts& parts);

}  // namespace tavlo

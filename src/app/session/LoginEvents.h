#pragma once

namespace tavlo {

struct ClientParts;
class EventRoutes;
class Session;

// The server's answers to the login, its refusals, the kill with a ban time, and the lines with
// which it ends a session.
void routeLoginEvents(EventRoutes& routes, ClientParts& parts, Session& session);

}  // namespace tavlo

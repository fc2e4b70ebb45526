#pragma once

#include "net/LoginOptions.h"

namespace tavlo {

class ServerConnection;

// Sends the login burst on a freshly connected connection: protocol version, server password,
// nickname, encoded password with the ban time, USER, and the client's own version check when
// it is not confirmed yet. Returns true when every line went out; the first line that cannot be
// sent ends the login (its failure has already been reported as fatal).
bool login(ServerConnection& connection, const LoginOptions& options);

}  // namespace tavlo

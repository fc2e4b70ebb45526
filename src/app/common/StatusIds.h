#pragma once

namespace tavlo {

// Status-bar texts of the connection life cycle.
namespace StatusId {
constexpr int Connecting = 348;
constexpr int Connected = 349;
constexpr int Disconnecting = 350;
constexpr int NotConnected = 351;
constexpr int FailedLogin = 372;
}  // namespace StatusId

}  // namespace tavlo

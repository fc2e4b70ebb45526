#pragma once

#include "net/Messages.h"

#include <cstdint>

namespace tavlo {

// Private messages of the main window besides the two the connection uses (net/Messages.h).
constexpr unsigned kPauseMessage = kUserMessageBase + 4;
constexpr unsigned kInputEnterMessage = kUserMessageBase + 6;
constexpr unsigned kGameFinishedMessage = kUserMessageBase + 8;
constexpr unsigned kGameResultsMessage = kUserMessageBase + 9;
// wparam kKickBanFlag: kick and ban.
constexpr unsigned kKickFromPopupMessage = kUserMessageBase + 13;
constexpr std::uintptr_t kKickBanFlag = 1;
constexpr unsigned kSquelchFromPopupMessage = kUserMessageBase + 14;
constexpr unsigned kJoinSelectedMessage = kUserMessageBase + 15;
constexpr unsigned kMakeOperatorMessage = kUserMessageBase + 16;
constexpr unsigned kGameEndedMessage = kUserMessageBase + 26;
constexpr unsigned kCancelReturnMessage = kUserMessageBase + 27;
// The server closed the stream of the socket in wparam; posted behind the lines it sent first.
constexpr unsigned kStreamEndedMessage = kUserMessageBase + 30;
// The quit message of the message queue (its number below the private range); lparam is the
// exit code.
constexpr unsigned kQuitMessage = 0x0012;

// Timers of the main window.
constexpr int kListRefreshTimer = 1;
constexpr int kAdvertTimer = 2;
constexpr int kGameProbeTimer = 3;
constexpr int kChannelSearchTimer = 4;
// The progress window's one-second clock; it shares the main window's timer table, so it takes
// the next free id.
constexpr int kProgressClockTimer = 5;

constexpr int kListRefreshIntervalMs = 180000;
constexpr int kAdvertIntervalMs = 60000;
constexpr int kProgressClockIntervalMs = 1000;

}  // namespace tavlo

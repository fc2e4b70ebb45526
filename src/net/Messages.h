#pragma once

namespace tavlo {

// Private messages of the main window that the connection posts or registers, counted from
// WM_USER as the client has always numbered them.
constexpr unsigned kUserMessageBase = 1024;
constexpr unsigned kSocketNotificationMessage = kUserMessageBase + 1;
constexpr unsigned kLinesReadyMessage = kUserMessageBase + 5;

}  // namespace tavlo

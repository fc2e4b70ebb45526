/*
 * Turns socket failures and fatal conditions into message boxes and tells the reporter host how
 * the program goes on. reportSocketError sorts a code into three cases: a wait result that shows
 * nothing; a recoverable error that shows its table text and calls connectionFailed; and anything
 * else, which is formatted with its number and closes the main window with status 1. Every
 * reporter sets the host's quitting latch before it shows anything. Captions and texts come from
 * the string table through stringOrStandIn.
 */
#include "net/ErrorReporter.h"

#include "platform/Sockets.h"
#include "platform/StringTable.h"

#include <cstdio>
#include <initializer_list>

namespace tavlo {
namespace {

// One text id shared by a group of socket error codes; the groups are searched in table order.
struct SocketErrorText {
    std::initializer_list<int> codes;
    int stringId;
};

// Socket errors after which the client disconnects and carries on; any other code is fatal.
const SocketErrorText kRecoverableSocketErrors[] = {
    {{SocketError::AddressNotAvailable, SocketError::NetworkDown, SocketError::NetworkUnreachable,
      SocketError::NetworkReset, SocketError::TimedOut, SocketError::HostDown, SocketError::HostUnreachable},
     StringId::UnableToConnect},
    {{SocketError::ConnectionAborted, SocketError::ConnectionReset, SocketError::NotConnected,
      SocketError::Shutdown, SocketError::Disconnected},
     StringId::Disconnected},
    {{SocketError::ConnectionRefused}, StringId::ServerDown},
};

}  // namespace

void ErrorReporter::reportSocketError(int code)
{
    host_.setQuitting();
    // Would-block and in-progress mean the call has not finished yet, so no box is shown, though
    // the quitting latch is already set.
    if (code == SocketError::WouldBlock || code == SocketError::InProgress)
        return;
    for (const auto& entry : kRecoverableSocketErrors) {
        for (int listed : entry.codes) {
            if (listed == code) {
                showError(stringOrStandIn(entry.stringId));
                host_.connectionFailed();
                return;
            }
        }
    }
    std::string format;
    // Without the fatal format there is nothing to print the code into, so the generic
    // missing-strings box is shown instead, and the main window is not closed.
    if (!loadString(StringId::FatalSocketError, format)) {
        stringResourcesMissing();
        return;
    }
    char text[256];
    // snprintf cuts the formatted text to 255 bytes plus the terminator.
    std::snprintf(text, sizeof text, format.c_str(), code);
    showError(text);
    host_.closeMainWindow(1);
}

void ErrorReporter::fatalError(int stringId)
{
    // Connection timers are stopped and the latch is set before the box, which waits for the user;
    // the main window closes only after the box.
    host_.stopConnectionTimers();
    host_.setQuitting();
    host_.showMessageBox(stringOrStandIn(stringId), stringOrStandIn(StringId::FatalErrorCaption), MessageIcon::Stop);
    host_.closeMainWindow(1);
}

void ErrorReporter::showError(const std::string& text)
{
    host_.showMessageBox(text, stringOrStandIn(StringId::ErrorCaption), MessageIcon::Exclamation);
}

void ErrorReporter::stringResourcesMissing()
{
    host_.showMessageBox(kStringResourcesMissingText, kStringResourcesMissingCaption, MessageIcon::Exclamation);
}

void ErrorReporter::errorAndQuit(int stringId, int exitCode)
{
    host_.setQuitting();
    showError(stringOrStandIn(stringId));
    host_.postQuit(exitCode);
}

}  // namespace tavlo

#include "net/ErrorReporter.h"

#include "platform/Sockets.h"
#include "platform/StringTable.h"

#include <cstdio>
#include <initializer_list>

namespace tavlo {
namespace {

// The caption of the missing-resources box cannot come from the string table it reports on.
constexpr const char* kPlainErrorCaption = "Error";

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

std::string ErrorReporter::textOf(int id)
{
    std::string text;
    if (!loadString(id, text))
        text = kInvalidStringText;
    return text;
}

void ErrorReporter::reportSocketError(int code)
{
    host_.setQuitting();
    if (code == SocketError::WouldBlock || code == SocketError::InProgress)
        return;
    for (const auto& entry : kRecoverableSocketErrors) {
        for (int listed : entry.codes) {
            if (listed == code) {
                host_.showMessageBox(textOf(entry.stringId), textOf(StringId::ErrorCaption), MessageIcon::Exclamation);
                host_.disconnect();
                return;
            }
        }
    }
    std::string format;
    if (!loadString(StringId::FatalSocketError, format)) {
        stringResourcesMissing();
        return;
    }
    char text[256];
    std::snprintf(text, sizeof text, format.c_str(), code);
    host_.showMessageBox(text, textOf(StringId::ErrorCaption), MessageIcon::Exclamation);
    host_.closeMainWindow(1);
}

void ErrorReporter::fatalError(int stringId)
{
    host_.stopConnectionTimers();
    host_.setQuitting();
    host_.showMessageBox(textOf(stringId), textOf(StringId::FatalErrorCaption), MessageIcon::Stop);
    host_.closeMainWindow(1);
}

void ErrorReporter::stringResourcesMissing()
{
    host_.showMessageBox(kStringResourcesMissingText, kPlainErrorCaption, MessageIcon::Exclamation);
}

void ErrorReporter::errorAndQuit(int stringId, int exitCode)
{
    host_.setQuitting();
    host_.showMessageBox(textOf(stringId), textOf(StringId::ErrorCaption), MessageIcon::Exclamation);
    host_.postQuit(exitCode);
}

}  // namespace tavlo

/*
 * Small helpers that send option strings and show error boxes through a LobbyHost, building their
 * text with OptionString and the string table.
 */
#include "lobby/LobbyActions.h"

#include "lobby/OptionString.h"
#include "net/ErrorReporter.h"
#include "platform/StringTable.h"

#include <cstdio>

namespace tavlo {
namespace {

constexpr int kValueOutOfRange = 426;

void showError(LobbyHost& host, const std::string& text)
{
    host.box(text, stringOrStandIn(StringId::ErrorCaption), MessageIcon::Exclamation, MessageButtons::Ok);
}

}  // namespace

void sendSingleOption(LobbyHost& host, std::string_view code, std::int32_t value)
{
    if (host.userCount() > 1)
        host.sendOptions(singleOption(code, value));
}

void sendSingleText(LobbyHost& host, std::string_view code, std::string_view text)
{
    if (host.userCount() > 1)
        host.sendOptions(singleQuotedOption(code, text));
}

void sendOptionString(LobbyHost& host, const std::string& options, std::string_view target)
{
    if (target.empty())
        host.sendOptions(options);
    else
        host.sendOptionsTo(std::string(target), options);
}

void showLobbyError(LobbyHost& host, int textId) { showError(host, stringOrStandIn(textId)); }

void showRangeError(LobbyHost& host, int minimum, int maximum)
{
    std::string format;
    // When the format text cannot be loaded, there is nothing to format, so the host shows its
    // missing-strings box instead.
    if (!loadString(kValueOutOfRange, format)) {
        host.stringResourcesMissing();
        return;
    }
    char text[kMaxStringLength + 1];
    // The loaded format receives the minimum, then the maximum. snprintf cuts the result to
    // kMaxStringLength characters.
    std::snprintf(text, sizeof text, format.c_str(), minimum, maximum);
    showError(host, text);
}

}  // namespace tavlo

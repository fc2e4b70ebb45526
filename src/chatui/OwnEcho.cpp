/*
 * Builds the echo lines of what the user sent, each in the form "<first> rest" ending in CR LF.
 * The first part is the nickname for a plain message and a label from the string table otherwise.
 */
#include "chatui/OwnEcho.h"

#include "platform/StringTable.h"

namespace tavlo {

namespace {

constexpr int kPrivateTextId = 343;
constexpr int kActionTextId = 334;
constexpr int kHostingAtTextId = 353;

// "<first> rest\r\n"
std::string echo(const std::string& first, const std::string& rest) { return "<" + first + "> " + rest + "\r\n"; }

}  // namespace

std::string formatOwnMessage(const std::string& nickname, const std::string& text) { return echo(nickname, text); }

bool formatOwnPrivateMessage(const std::string& text, std::string& out)
{
    std::string label;
    if (!loadString(kPrivateTextId, label))
        return false;
    out = echo(label, text);
    return true;
}

bool formatOwnAction(const std::string& nickname, const std::string& text, std::string& out)
{
    std::string label;
    if (!loadString(kActionTextId, label))
        return false;
    // For nickname "nick" and text "waves", the line is the action label in brackets followed by
    // "nick waves".
    out = echo(label, nickname + " " + text);
    return true;
}

bool formatOwnAddress(const std::string& address, std::string& out)
{
    std::string label, hosting;
    // The address line reuses the private label, followed by the hosting text and the address.
    if (!loadString(kPrivateTextId, label) || !loadString(kHostingAtTextId, hosting))
        return false;
    out = echo(label, hosting + " " + address);
    return true;
}

}  // namespace tavlo

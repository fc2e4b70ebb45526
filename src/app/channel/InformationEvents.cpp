/*
 * Registers handlers for informational server events: channel and private messages, broadcasts,
 * host announcements, MOTD lines, notices, user and channel info, away replies, time marks and
 * separators. Most write one formatted line to the chat output in a colour slot; notices go to the
 * topic pane instead. Channel and private messages are shown first, then scanned for the hosting
 * text so the address after it lands on the clipboard; a host announcement copies its address
 * directly. A missing string resource or a failed format returns StopDispatch, which leaves the
 * remaining lines buffered.
 */
#include "app/channel/ChannelEvents.h"
#include "app/common/ClientParts.h"
#include "app/common/EventRoutes.h"
#include "app/frontend/EventSounds.h"
#include "app/frontend/MessageOperations.h"
#include "chatui/ChatOutput.h"
#include "chatui/TopicPane.h"
#include "net/LineWords.h"
#include "platform/StringTable.h"
#include "platform/Ui.h"

#include <cctype>
#include <cstdio>
#include <ctime>

namespace tavlo {
namespace {

constexpr int kHostingTextId = 318;
constexpr int kChannelInfoId = 525;
constexpr int kNormalChannelId = 526;
constexpr int kAwayId = 510;
// At most this many characters are copied as an address.
constexpr std::size_t kAddressLimit = 15;
constexpr std::size_t kSeparatorWidth = 71;
// The buffer size for snprintf lines; longer output is cut off at this size.
constexpr std::size_t kLineSize = 512;

void show(ClientParts& parts, ColourSlot colour, std::string_view text, bool indent = false)
{
    parts.output.appendMessage(colour, text, indent);
}

// A message that announces a host's address puts the address on the clipboard, ready to be
// pasted into the game.
EventOutcome captureAddress(ClientParts& parts, std::string_view text)
{
    std::string marker;
    // The marker is loaded from the string table on every call, so a missing resource stops
    // dispatch even for messages without an address.
    if (!loadString(kHostingTextId, marker)) {
        parts.messages.stringResourcesMissing();
        return EventOutcome::StopDispatch;
    }
    const std::size_t at = text.find(marker);
    if (at == std::string_view::npos)
        return EventOutcome::Done;
    // The clipboard is cleared as soon as the marker is found, so if no address follows, it stays
    // empty.
    parts.ui.clearClipboard();
    std::size_t start = at + marker.size();
    while (start < text.size() && !std::isdigit(static_cast<unsigned char>(text[start])))
        ++start;
    std::size_t end = start;
    // Stops at whitespace, at the end of the text, or after kAddressLimit characters, whichever
    // comes first.
    while (end < text.size() && end - start < kAddressLimit && !std::isspace(static_cast<unsigned char>(text[end])))
        ++end;
    if (end > start)
        parts.ui.setClipboardText(std::string(text.substr(start, end - start)));
    return EventOutcome::Done;
}

// "address nick"
EventOutcome hostAnnounced(ClientParts& parts, std::string_view text)
{
    LineWords words(lineContent(text));
    const std::string address(words.next());
    const std::string nick(words.next());
    // Both words are required; a line missing either is ignored without touching the clipboard.
    if (address.empty() || nick.empty())
        return EventOutcome::Done;
    std::string hosting;
    if (!loadString(kHostingTextId, hosting)) {
        parts.messages.stringResourcesMissing();
        return EventOutcome::StopDispatch;
    }
    // The address goes to the clipboard before the line is shown.
    parts.ui.setClipboardText(address);
    char line[kLineSize];
    // Builds "<nick> hosting-text address"; snprintf truncates anything beyond kLineSize.
    std::snprintf(line, sizeof line, "<%s> %s %s\r\n", nick.c_str(), hosting.c_str(), address.c_str());
    show(parts, ColourSlot::Private, line, true);
    return EventOutcome::Done;
}

// The text after the second word, up to the carriage return.
std::string_view afterSecondWord(std::string_view text)
{
    // Skips the first two words; rest() returns everything after them, possibly empty.
    LineWords words(lineContent(text));
    words.next();
    words.next();
    return words.rest();
}

// "me server user host * :real name": an empty line, then "<real name> from <host>:".
void userInfo(ClientParts& parts, std::string_view text)
{
    LineWords words(lineContent(text));
    // The five words are read in order. The line then uses the fifth word before "from" and the
    // third word after it. The route's minWords of 5 ensures all five exist.
    std::string_view fields[5];
    for (auto& field : fields)
        field = words.next();
    char line[kLineSize];
    std::snprintf(line, sizeof line, "%.*s from %.*s:\r\n", static_cast<int>(fields[4].size()), fields[4].data(),
                  static_cast<int>(fields[2].size()), fields[2].data());
    show(parts, ColourSlot::Info, "\r\n");
    show(parts, ColourSlot::Info, line);
}

EventOutcome formatAndShow(ClientParts& parts, int formatId, std::string_view first, std::string_view second)
{
    // The views are copied into strings so that c_str() gives null-terminated arguments for
    // formatText.
    const std::string a(first);
    const std::string b(second);
    std::string line;
    // A failed format stops dispatch, and nothing is shown.
    if (!parts.messages.formatText(formatId, line, a.c_str(), b.c_str()))
        return EventOutcome::StopDispatch;
    show(parts, ColourSlot::Info, line);
    return EventOutcome::Done;
}

// "first second rest": the rest and the kind of channel.
EventOutcome channelInfo(ClientParts& parts, std::string_view text)
{
    LineWords words(lineContent(text));
    words.next();
    // The second word with its colon removed names the kind; when it is empty, the loaded
    // normal-channel text takes its place.
    const std::string_view kind = withoutColon(words.next());
    const std::string_view rest = words.rest();
    if (!kind.empty())
        return formatAndShow(parts, kChannelInfoId, rest, kind);
    std::string normal;
    if (!loadString(kNormalChannelId, normal)) {
        parts.messages.stringResourcesMissing();
        return EventOutcome::StopDispatch;
    }
    return formatAndShow(parts, kChannelInfoId, rest, normal);
}

// "me nick :text"
EventOutcome away(ClientParts& parts, std::string_view text)
{
    LineWords words(lineContent(text));
    // Skips the first word; the nick and the colon-stripped rest fill the away format.
    words.next();
    const std::string_view nick = words.next();
    return formatAndShow(parts, kAwayId, nick, withoutColon(words.rest()));
}

void timeMark(ClientParts& parts)
{
    const std::time_t now = std::time(nullptr);
    char when[64] = {};
    std::tm local{};
    // If localtime_r fails, when stays empty, so the line shows only the two runs of dashes.
    if (localtime_r(&now, &local))
        std::strftime(when, sizeof when, "%a %b %d %H:%M:%S %Y", &local);
    char line[kLineSize];
    std::snprintf(line, sizeof line, "------------------------%s----------------------\n", when);
    show(parts, ColourSlot::Info, line, true);
}

}  // namespace

void routeInformationEvents(EventRoutes& routes, ClientParts& parts)
{
    routes.route(ServerEvent::channelMessage, 0, [&parts](std::string& text) {
        show(parts, ColourSlot::Channel, text, true);
        // The message is already shown before the scan, so a StopDispatch from captureAddress only
        // holds back the lines after it.
        return captureAddress(parts, text);
    });
    routes.route(ServerEvent::privateMessage, 0, [&parts](std::string& text) {
        show(parts, ColourSlot::Private, text, true);
        return captureAddress(parts, text);
    });
    routes.route(ServerEvent::broadcast, 0, [&parts](std::string& text) {
        show(parts, ColourSlot::Info, text);
        parts.sounds.play(SoundKind::Broadcast);
        return EventOutcome::Done;
    });
    routes.route(ServerEvent::hostAnnounced, 2, [&parts](std::string& text) { return hostAnnounced(parts, text); });
    routes.route(ServerEvent::motdLine, 0, [&parts](std::string& text) {
        const std::string_view line = afterSecondWord(text);
        // An empty MOTD line still shows as a bare newline, which keeps blank lines in the MOTD.
        show(parts, ColourSlot::Info, line.empty() ? std::string("\n") : std::string(line) + "\r\n");
        return EventOutcome::Done;
    });
    routes.route(ServerEvent::serverNotice, 0, [&parts](std::string& text) {
        // Notices go to the topic pane, not the chat output.
        parts.topic.appendTopicLine(std::string(afterSecondWord(text)) + "\r\n");
        return EventOutcome::Done;
    });
    routes.route(ServerEvent::userInfo, 5, [&parts](std::string& text) {
        userInfo(parts, text);
        return EventOutcome::Done;
    });
    routes.route(ServerEvent::channelInfo, 0, [&parts](std::string& text) { return channelInfo(parts, text); });
    routes.route(ServerEvent::timeMark, 0, [&parts](std::string&) {
        timeMark(parts);
        return EventOutcome::Done;
    });
    routes.route(ServerEvent::separatorLine, 0, [&parts](std::string&) {
        show(parts, ColourSlot::Info, std::string(kSeparatorWidth, '-') + "\n");
        return EventOutcome::Done;
    });
    routes.route(ServerEvent::away, 2, [&parts](std::string& text) { return away(parts, text); });
}

}  // namespace tavlo

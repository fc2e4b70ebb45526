/*
 * Shows informational server lines in the output pane: channel and private messages, broadcasts,
 * host announcements, message-of-the-day and notice lines, user and channel info, time marks,
 * separators and away replies. Texts loaded from the string table serve as formats or markers. A
 * missing text reports stringResourcesMissing and returns StopDispatch. Messages that contain the
 * hosting text, and host announcements, also put the address on the clipboard.
 */
#include "app/EventHandlers.h"
#include "app/MainContext.h"
#include "net/LineWords.h"
#include "platform/StringTable.h"

#include <cctype>
#include <cstdio>
#include <ctime>

namespace tavlo {
namespace {

// This text is the marker searched for in messages and also the wording of a host announcement
// line.
constexpr int kHostingTextId = 318;
constexpr int kChannelInfoId = 525;
constexpr int kNormalChannelId = 526;
constexpr int kAwayId = 510;
constexpr std::size_t kAddressLimit = 15;
constexpr std::size_t kSeparatorWidth = 71;
constexpr std::size_t kLineSize = 512;

void show(MainContext& context, ColourSlot colour, std::string_view text, bool indent = false)
{
    context.output().appendMessage(colour, text, indent);
}

// A message that announces a host's address puts the address on the clipboard, ready to be
// pasted into the game.
EventOutcome captureAddress(MainContext& context, std::string_view text)
{
    std::string marker;
    if (!loadString(kHostingTextId, marker)) {
        context.messages().stringResourcesMissing();
        return EventOutcome::StopDispatch;
    }
    const std::size_t at = text.find(marker);
    if (at == std::string_view::npos)
        return EventOutcome::Done;
    // The clipboard is cleared as soon as the marker is found, even if no address follows it.
    context.ui().clearClipboard();
    std::size_t start = at + marker.size();
    while (start < text.size() && !std::isdigit(static_cast<unsigned char>(text[start])))
        ++start;
    std::size_t end = start;
    while (end < text.size() && end - start < kAddressLimit && !std::isspace(static_cast<unsigned char>(text[end])))
        ++end;
    if (end > start)
        context.ui().setClipboardText(std::string(text.substr(start, end - start)));
    return EventOutcome::Done;
}

// "address nick"
EventOutcome hostAnnounced(MainContext& context, std::string_view text)
{
    LineWords words(lineContent(text));
    const std::string address(words.next());
    const std::string nick(words.next());
    // If either word is missing, nothing is shown.
    if (address.empty() || nick.empty())
        return EventOutcome::Done;
    std::string hosting;
    if (!loadString(kHostingTextId, hosting)) {
        context.messages().stringResourcesMissing();
        return EventOutcome::StopDispatch;
    }
    context.ui().setClipboardText(address);
    char line[kLineSize];
    // Builds "<nick> text address" and shows it in the private colour, indented. snprintf cuts
    // anything past 512 bytes.
    std::snprintf(line, sizeof line, "<%s> %s %s\r\n", nick.c_str(), hosting.c_str(), address.c_str());
    show(context, ColourSlot::Private, line, true);
    return EventOutcome::Done;
}

// The text after the second word, up to the carriage return.
std::string_view afterSecondWord(std::string_view text)
{
    LineWords words(lineContent(text));
    words.next();
    words.next();
    return words.rest();
}

// "me server user host * :real name": an empty line, then "<real name> from <host>:".
void userInfo(MainContext& context, std::string_view text)
{
    LineWords words(lineContent(text));
    std::string_view fields[5];
    // Five words are read. The line uses the fifth and the third, each printed with its own length
    // because the views are not null-terminated.
    for (auto& field : fields)
        field = words.next();
    char line[kLineSize];
    std::snprintf(line, sizeof line, "%.*s from %.*s:\r\n", static_cast<int>(fields[4].size()), fields[4].data(),
                  static_cast<int>(fields[2].size()), fields[2].data());
    show(context, ColourSlot::Info, "\r\n");
    show(context, ColourSlot::Info, line);
}

EventOutcome formatAndShow(MainContext& context, int formatId, std::string_view first, std::string_view second)
{
    std::string format;
    if (!loadString(formatId, format)) {
        context.messages().stringResourcesMissing();
        return EventOutcome::StopDispatch;
    }
    const std::string a(first);
    const std::string b(second);
    char line[kLineSize];
    // The loaded format receives both values as strings.
    std::snprintf(line, sizeof line, format.c_str(), a.c_str(), b.c_str());
    show(context, ColourSlot::Info, line);
    return EventOutcome::Done;
}

// "first second rest": the rest and the kind of channel.
EventOutcome channelInfo(MainContext& context, std::string_view text)
{
    LineWords words(lineContent(text));
    words.next();
    const std::string_view kind = withoutColon(words.next());
    const std::string_view rest = words.rest();
    // When the kind word is empty, the normal-channel text takes its place.
    if (!kind.empty())
        return formatAndShow(context, kChannelInfoId, rest, kind);
    std::string normal;
    if (!loadString(kNormalChannelId, normal)) {
        context.messages().stringResourcesMissing();
        return EventOutcome::StopDispatch;
    }
    return formatAndShow(context, kChannelInfoId, rest, normal);
}

// "me nick :text"
EventOutcome away(MainContext& context, std::string_view text)
{
    LineWords words(lineContent(text));
    words.next();
    const std::string_view nick = words.next();
    // For example "me bob :gone" fills the away format with "bob" and "gone".
    return formatAndShow(context, kAwayId, nick, withoutColon(words.rest()));
}

void timeMark(MainContext& context)
{
    const std::time_t now = std::time(nullptr);
    char when[64] = {};
    std::tm local{};
    // If localtime_r fails, the time stays empty and the line shows only dashes.
    if (localtime_r(&now, &local))
        std::strftime(when, sizeof when, "%a %b %d %H:%M:%S %Y", &local);
    char line[kLineSize];
    std::snprintf(line, sizeof line, "------------------------%s----------------------\n", when);
    show(context, ColourSlot::Info, line, true);
}

}  // namespace

EventOutcome handleInformationEvent(MainContext& context, ServerEvent event, std::string& text)
{
    switch (event) {
    case ServerEvent::channelMessage:
        show(context, ColourSlot::Channel, text, true);
        // The message is shown first and then scanned for an address.
        return captureAddress(context, text);
    case ServerEvent::privateMessage:
        show(context, ColourSlot::Private, text, true);
        return captureAddress(context, text);
    case ServerEvent::broadcast:
        show(context, ColourSlot::Info, text);
        context.sounds().play(SoundKind::Broadcast);
        return EventOutcome::Done;
    case ServerEvent::hostAnnounced:
        return hostAnnounced(context, text);
    case ServerEvent::motdLine: {
        const std::string_view line = afterSecondWord(text);
        // An empty message-of-the-day line is shown as a bare newline.
        show(context, ColourSlot::Info, line.empty() ? std::string("\n") : std::string(line) + "\r\n");
        return EventOutcome::Done;
    }
    case ServerEvent::serverNotice:
        // Server notices go to the topic pane, not the output.
        context.topicPane().appendTopicLine(std::string(afterSecondWord(text)) + "\r\n");
        return EventOutcome::Done;
    case ServerEvent::userInfo:
        userInfo(context, text);
        return EventOutcome::Done;
    case ServerEvent::channelInfo:
        return channelInfo(context, text);
    case ServerEvent::timeMark:
        timeMark(context);
        return EventOutcome::Done;
    case ServerEvent::separatorLine:
        // A line of 71 dashes.
        show(context, ColourSlot::Info, std::string(kSeparatorWidth, '-') + "\n");
        return EventOutcome::Done;
    case ServerEvent::away:
        return away(context, text);
    default:
        return EventOutcome::NotHandled;
    }
}

}  // namespace tavlo

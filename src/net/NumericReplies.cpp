/*
 * Maps a server numeric to the event the client handles, and rewrites the event text of three list
 * replies in place. parse first sends 322, 325 and 353 to their rewriters, then looks the number
 * up in kNumericEvents. Any other number falls back to displayLine, so it is shown as text. Each
 * rewriter reads the words of the line up to its CR with LineWords and writes its result back
 * through setEventText. An entry without the expected fields becomes ignored, and its text is left
 * as it was.
 */
#include "net/NumericReplies.h"

#include "net/EventText.h"
#include "net/LineWords.h"

namespace tavlo {
namespace {

constexpr int kChannelListEntry = 322;
constexpr int kGameChannelListEntry = 325;
constexpr int kNamesReply = 353;

// One row of the lookup table; several numbers may share one event.
struct NumericEvent {
    int number;
    ServerEvent event;
};

// Numerics whose text passes unchanged; numerics not listed are shown as text.
constexpr NumericEvent kNumericEvents[] = {
    {300, ServerEvent::ignored},           {441, ServerEvent::ignored},
    {462, ServerEvent::ignored},           {464, ServerEvent::ignored},
    {465, ServerEvent::ignored},           {301, ServerEvent::away},
    {321, ServerEvent::listStart},         {323, ServerEvent::listEnd},
    {332, ServerEvent::topicReply},        {354, ServerEvent::userInfo},
    {355, ServerEvent::channelInfo},       {356, ServerEvent::timeMark},
    {357, ServerEvent::separatorLine},     {366, ServerEvent::endOfNames},
    {372, ServerEvent::motdLine},          {375, ServerEvent::motdLine},
    {376, ServerEvent::loginComplete},     {377, ServerEvent::serverNotice},
    {378, ServerEvent::passwordRejected},  {379, ServerEvent::versionReply},
    {380, ServerEvent::bannerSelect},      {403, ServerEvent::joinRefused},
    {405, ServerEvent::joinRefused},       {433, ServerEvent::nickInUse},
    {437, ServerEvent::nickReserved},      {438, ServerEvent::nickDisabled},
    {470, ServerEvent::channelFullToo},    {471, ServerEvent::channelFull},
    {473, ServerEvent::joinRefused},       {474, ServerEvent::bannedFromChannel},
    {475, ServerEvent::joinRefused},       {476, ServerEvent::joinRefused},
    {477, ServerEvent::channelExists},     {478, ServerEvent::channelMissing},
    {479, ServerEvent::joinRefused},
};

// Channels in these replies start with '#', which the rewritten text drops.
bool isChannel(std::string_view name) { return !name.empty() && name.front() == '#'; }

// %.*s takes its length as an int.
int nameLength(std::string_view name) { return static_cast<int>(name.size()); }

}  // namespace

ServerEvent NumericReplies::parse(int number, std::string& eventText)
{
    switch (number) {
    case kChannelListEntry:
        return channelListEntry(eventText);
    case kGameChannelListEntry:
        return gameChannelListEntry(eventText);
    case kNamesReply:
        return namesReply(eventText);
    default:
        break;
    }
    // The table is searched in order; for example, 372 and 375 both map to motdLine.
    for (const auto& entry : kNumericEvents)
        if (entry.number == number)
            return entry.event;
    return ServerEvent::displayLine;
}

ServerEvent NumericReplies::channelListEntry(std::string& eventText)
{
    LineWords words(lineContent(eventText));
    // The first word, the recipient, is skipped.
    words.next();
    const std::string_view channel = words.next();
    if (!isChannel(channel))
        return ServerEvent::ignored;
    const std::string_view afterChannel = words.rest();
    // The user count is the number before the topic's colon: "me #lobby 12 :chat" becomes "   12
    // :lobby".
    const int users = leadingNumber(afterChannel.substr(0, afterChannel.find(':')));
    const std::string_view name = channel.substr(1);
    setEventText(eventText, "  %3d :%.*s", users, nameLength(name), name.data());
    return ServerEvent::channelListEntry;
}

ServerEvent NumericReplies::gameChannelListEntry(std::string& eventText)
{
    LineWords words(lineContent(eventText));
    words.next();
    const std::string_view channel = words.next();
    int numbers[4] = {};
    // All four numbers must be present; a missing word makes the entry ignored.
    for (int& number : numbers) {
        const std::string_view word = words.next();
        if (word.empty())
            return ServerEvent::ignored;
        number = leadingNumber(word);
    }
    // With no separator after the fourth number there is no topic field, and the entry is dropped.
    // A full entry such as "me #g 2 4 7 1 :fun" becomes "g 2 4 7 1 :fun".
    if (!words.hasRest() || !isChannel(channel))
        return ServerEvent::ignored;
    const std::string_view name = channel.substr(1);
    // The topic keeps its own spacing and loses only one leading colon.
    const std::string_view topic = withoutColon(words.rest());
    setEventText(eventText, "%.*s %d %d %d %d :%.*s", nameLength(name), name.data(), numbers[0], numbers[1],
                 numbers[2], numbers[3], nameLength(topic), topic.data());
    return ServerEvent::gameChannelListEntry;
}

ServerEvent NumericReplies::namesReply(std::string& eventText)
{
    LineWords words(lineContent(eventText));
    // Skips the recipient, the channel type mark and the channel name, each of which must be
    // present.
    for (int skipped = 0; skipped < 3; ++skipped)
        if (words.next().empty())
            return ServerEvent::ignored;
    const std::string_view rest = words.rest();
    const std::size_t colon = rest.find(':');
    if (colon == std::string_view::npos)
        return ServerEvent::ignored;
    // The names follow the first colon of the rest: "me = #g :@a b" gives "@a b".
    const std::string_view names = rest.substr(colon + 1);
    setEventText(eventText, "%.*s", nameLength(names), names.data());
    return ServerEvent::namesReply;
}

}  // namespace tavlo

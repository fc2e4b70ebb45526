/*
 * Turns one raw server line into a ServerEvent and the event text the dispatcher uses. parseLine
 * cuts the line at a NUL, skips a ':' prefix and passes numeric replies to NumericReplies::parse;
 * other lines go to parseCommand. parseCommand answers PING itself, classifies ERROR reasons
 * through parseError and kErrorReasons, and hands PRIVMSG and NOTICE to parseMessage. Message
 * labels come from the string table and are cached in the parser.
 */
#include "net/ServerLineParser.h"

#include "net/ErrorReporter.h"
#include "net/EventText.h"
#include "net/LineWords.h"
#include "net/NumericReplies.h"
#include "net/ServerConnection.h"
#include "platform/StringTable.h"
#include "platform/TextBounds.h"

#include <algorithm>

namespace tavlo {
namespace {

constexpr int kActionLabel = 334;
constexpr int kPrivateLabel = 344;
constexpr int kBroadcastLabel = 356;

constexpr char kClientMessageMark = '\x01';

struct ErrorReason {
    std::string_view text;
    bool prefixOnly;
    ServerEvent event;
};

// Checked in order: the full texts are exact, the last two are prefixes.
constexpr ErrorReason kErrorReasons[] = {
    {"(Excess Flood)", false, ServerEvent::excessFlood},
    {"(Ping timeout)", false, ServerEvent::pingTimeout},
    {"(K-lined)", false, ServerEvent::kLined},
    {"(No more connections)", false, ServerEvent::serverFull},
    {"(Bad password)", false, ServerEvent::badPassword},
    {"(Password needed for that nickname.)", false, ServerEvent::passwordNeeded},
    {"(BadNick)", false, ServerEvent::badNick},
    {"(Killed", true, ServerEvent::killedError},
    {"(Banned)", true, ServerEvent::accountBanned},
};

int lengthOf(std::string_view text) { return static_cast<int>(text.size()); }

bool isDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

ServerLineParser::ServerLineParser(ErrorReporter& reporter, SquelchTest isSquelched)
    : reporter_(reporter), isSquelched_(std::move(isSquelched))
{
}

// line     = [ ":" prefix SPACE ] ( numeric SPACE rest / command ... ) CR LF
// A numeric's event text is everything after it, line end included; any other line is cut to
// kMaxCommandLine characters and read by the command parser.
ServerEvent ServerLineParser::parseLine(ServerConnection* connection, std::string_view line, std::string& eventText)
{
    // A NUL ends the text, so "AB\0CD" is parsed as "AB".
    line = line.substr(0, line.find('\0'));
    if (line.empty())
        return ServerEvent::ignored;
    LineWords words(lineContent(line));
    std::string_view word = words.next();
    // A first word starting with ':' is the sender prefix and is skipped, so the command or
    // numeric is read from the next word.
    if (!word.empty() && word.front() == ':')
        word = words.next();
    if (word.empty())
        return ServerEvent::ignored;

    if (isDigit(word.front())) {
        if (!words.hasRest())
            return ServerEvent::ignored;
        // The event text keeps everything after the number, line end included, so it is cut from
        // line itself.
        assignEventText(eventText, line.substr(words.restOffset()));
        return NumericReplies::parse(leadingNumber(word), eventText);
    }

    // An overlong command line is cut at the length utf8CutLength gives for kMaxCommandLine, and
    // CR LF is put back so the event text still ends a line.
    if (line.size() > kMaxCommandLine) {
        const std::string_view kept = line.substr(0, utf8CutLength(line, kMaxCommandLine));
        setEventText(eventText, "%.*s\r\n", lengthOf(kept), kept.data());
        return parseCommand(connection, lineContent(kept), eventText);
    }
    assignEventText(eventText, line);
    return parseCommand(connection, lineContent(line), eventText);
}

// PING word
// ERROR :Closing Link: who (reason)
// :nick!user@host COMMAND target [:]trailing
ServerEvent ServerLineParser::parseCommand(ServerConnection* connection, std::string_view content,
                                           std::string& eventText)
{
    LineWords words(content);
    const std::string_view first = words.next();
    const std::string_view second = words.next();
    if (first == "PING") {
        if (connection != nullptr && !second.empty()) {
            // The word is copied so pong gets a NUL-terminated string, which a string_view into
            // the line does not provide; without a connection the PING is only dropped.
            pingWord_.assign(second);
            connection->pong(pingWord_.c_str());
        }
        return ServerEvent::ignored;
    }
    if (first == "ERROR") {
        // The text after ERROR is kept as the event text for a reason the table does not know.
        LineWords afterError(content);
        afterError.next();
        const std::string_view all = withoutColon(afterError.rest());
        // For "ERROR :Closing Link: who (Ping timeout)" second is ":Closing", these two calls skip
        // "Link:" and "who", and parseError gets "(Ping timeout)"; all holds the whole text after
        // ERROR.
        words.next();
        words.next();
        const ServerEvent event = parseError(second, words.rest());
        // A known reason sets no event text here.
        if (event == ServerEvent::serverError)
            setEventText(eventText, "%.*s\r\n", lengthOf(all), all.data());
        return event;
    }

    std::string_view nick = withoutColon(first);
    // The prefix ":nick!user@host" becomes "nick"; a prefix without '!' is kept whole.
    nick = nick.substr(0, nick.find('!'));
    const std::string_view command = second;
    const std::string_view target = words.next();
    const std::string_view trailing = withoutColon(words.rest());

    if (command == "PRIVMSG" || command == "NOTICE")
        return parseMessage(nick, target, trailing, eventText);
    if (command == "NICK" || command == "JOIN") {
        setEventText(eventText, "%.*s %.*s", lengthOf(nick), nick.data(), lengthOf(target), target.data());
        return command == "NICK" ? ServerEvent::nickChanged : ServerEvent::userJoined;
    }
    if (command == "JOINGAME") {
        setEventText(eventText, "%.*s %.*s %.*s", lengthOf(nick), nick.data(), lengthOf(target), target.data(),
                     lengthOf(trailing), trailing.data());
        return ServerEvent::gameJoined;
    }
    if (command == "PART" || command == "QUIT") {
        // QUIT has no channel, so its text is the nick followed by a space.
        const std::string_view channel = command == "PART" ? target : std::string_view();
        setEventText(eventText, "%.*s %.*s", lengthOf(nick), nick.data(), lengthOf(channel), channel.data());
        return ServerEvent::userLeft;
    }
    if (command == "TOPIC" || command == "STARTG") {
        setEventText(eventText, "%.*s", lengthOf(trailing), trailing.data());
        return command == "TOPIC" ? ServerEvent::topicChanged : ServerEvent::gameStart;
    }
    if (command == "GAMEOPT") {
        setEventText(eventText, "%.*s %.*s", lengthOf(nick), nick.data(), lengthOf(trailing), trailing.data());
        return ServerEvent::gameOptionsReceived;
    }
    if (command == "CHANCHK") {
        setEventText(eventText, "%.*s", lengthOf(target), target.data());
        return ServerEvent::channelCheckReply;
    }
    if (command == "HOST") {
        // The order is reversed here: trailing first, then the nick that sent it.
        setEventText(eventText, "%.*s %.*s", lengthOf(trailing), trailing.data(), lengthOf(nick), nick.data());
        return ServerEvent::hostAnnounced;
    }
    if (command == "ADVERTR") {
        setEventText(eventText, "%.*s %.*s", lengthOf(target), target.data(), lengthOf(trailing), trailing.data());
        return ServerEvent::advertPeriod;
    }
    if (command == "KICK") {
        // In ":op KICK #room victim :reason" the target is the channel and the victim is the first
        // word after it.
        const std::string_view victim = withoutColon(LineWords(trailing).next());
        setEventText(eventText, "%.*s %.*s", lengthOf(nick), nick.data(), lengthOf(victim), victim.data());
        return ServerEvent::kicked;
    }
    if (command == "KILL") {
        setEventText(eventText, "KILLED %.*s\r\n", lengthOf(trailing), trailing.data());
        return ServerEvent::killed;
    }
    if (command == "MODE") {
        setEventText(eventText, "%.*s %.*s\r\n", lengthOf(command), command.data(), lengthOf(trailing),
                     trailing.data());
        return ServerEvent::modeChange;
    }
    return ServerEvent::displayLine;
}

ServerEvent ServerLineParser::parseError(std::string_view closing, std::string_view reason)
{
    for (const auto& known : kErrorReasons) {
        // The first matching entry wins, so the table's order decides between overlapping texts.
        if (known.prefixOnly ? reason.starts_with(known.text) : reason == known.text)
            return known.event;
    }
    // Unknown reasons give sessionClosed when the word after ERROR starts with ":Closing",
    // serverError otherwise.
    return closing.starts_with(":Closing") ? ServerEvent::sessionClosed : ServerEvent::serverError;
}

ServerEvent ServerLineParser::parseMessage(std::string_view nick, std::string_view target, std::string_view message,
                                           std::string& eventText)
{
    if (message.starts_with("<THOUGHT") || message.starts_with("BALANG"))
        return ServerEvent::ignored;
    if (isSquelched_ && isSquelched_(nick))
        return ServerEvent::ignored;
    // The nick column is 11 wide: a 13-character nick is cut to its first 11, a shorter one padded
    // by "%-11".
    const int nickWidth = std::min(lengthOf(nick), 11);

    // A message opening with \x01 is a client message; only ACTION is shown, as the label column,
    // the nick and the text up to the closing \x01.
    if (!message.empty() && message.front() == kClientMessageMark) {
        std::string_view body = message.substr(1);
        if (!body.starts_with("ACTION"))
            return ServerEvent::ignored;
        // Six is the length of "ACTION"; the space after it stays at the front of body.
        body.remove_prefix(6);
        body = body.substr(0, body.find(kClientMessageMark));
        const std::string* action = label(kActionLabel, actionLabel_);
        if (action == nullptr)
            return ServerEvent::ignored;
        setEventText(eventText, "%-11.11s: %.*s %.*s\r\n", action->c_str(), lengthOf(nick), nick.data(),
                     lengthOf(body), body.data());
        return ServerEvent::displayLine;
    }

    // The target decides the event: '#' is a channel message with no label, '$' a broadcast,
    // anything else a private message; those last two put their label before the nick.
    if (!target.empty() && target.front() == '#') {
        setEventText(eventText, "%-11.*s: %.*s\r\n", nickWidth, nick.data(), lengthOf(message), message.data());
        return ServerEvent::channelMessage;
    }
    const bool broadcast = !target.empty() && target.front() == '$';
    const std::string* from =
        broadcast ? label(kBroadcastLabel, broadcastLabel_) : label(kPrivateLabel, privateLabel_);
    if (from == nullptr)
        return ServerEvent::ignored;
    setEventText(eventText, "%s %-11.*s: %.*s\r\n", from->c_str(), nickWidth, nick.data(), lengthOf(message),
                 message.data());
    return broadcast ? ServerEvent::broadcast : ServerEvent::privateMessage;
}

const std::string* ServerLineParser::label(int id, std::string& cache)
{
    // The string table is read only while the cache is empty; a failed load is reported and yields
    // null, and the caller drops the message.
    if (cache.empty() && !loadString(id, cache)) {
        reporter_.stringResourcesMissing();
        return nullptr;
    }
    return &cache;
}

}  // namespace tavlo

/*
 * Builds each chat-server command as one CR LF terminated line in the connection's outLine buffer
 * and sends it through sendLine. Every command funnels into sendCommand, which formats with printf
 * rules, sends, and turns a failed send into fatalError with that command's failure text;
 * channelCommand covers the plain "COMMAND channel" shape. Text arguments pass through lineLength
 * with "%.*s", so each is cut at its first CR or LF and cannot add a line. Commands that read
 * channel_, nickname_ or the identity fields depend on open() or setChannel having filled them.
 */
#include "net/ErrorReporter.h"
#include "net/ServerConnection.h"
#include "platform/BuildVersion.h"
#include "platform/TextBounds.h"

#include <climits>
#include <cstdarg>
#include <cstring>

namespace tavlo {
namespace {

// Texts shown when a command cannot be sent.
constexpr int kConnectFailed = 324;
constexpr int kDisconnectFailed = 325;
constexpr int kJoinFailed = 326;
constexpr int kLeaveFailed = 327;
constexpr int kUserListFailed = 328;
constexpr int kChannelListFailed = 329;
constexpr int kPrivateMessageFailed = 330;
constexpr int kActionFailed = 331;
constexpr int kPongFailed = 332;
constexpr int kHostFailed = 346;

// createGame sends 1 as its fourth number when the product equals this value, and 0 otherwise.
constexpr int kBoardGameProduct = 1001;

// Length of a text argument up to its first CR or LF, for "%.*s".
int lineLength(const char* text)
{
    // strcspn counts bytes up to the first CR, LF or terminating NUL, so "ab\r\ncd" gives 2; the
    // clamp keeps the count within int, the type "%.*s" takes as its precision.
    const std::size_t length = std::strcspn(text, "\r\n");
    return length > INT_MAX ? INT_MAX : static_cast<int>(length);
}

// Channel names go out with their leading '#'.
const char* channelMark(const char* channel) { return channel[0] == '#' ? "" : "#"; }

}  // namespace

bool ServerConnection::sendCommand(int failureId, const char* format, ...)
{
    // Zeroing the whole buffer first means outLine(), which reads up to the first NUL, shows only
    // this line and nothing left from a longer earlier one.
    outLine_.fill('\0');
    va_list args;
    va_start(args, format);
    formatBoundedV(outLine_.data(), outLine_.size(), format, args);
    va_end(args);
    // sendLine returns kSendFailed while this flag is false.
    sending_ = true;
    if (sendLine() == 1)
        return true;
    // Every failed send ends here, whether or not sendLine reported a socket error first.
    reporter_.fatalError(failureId);
    return false;
}

bool ServerConnection::channelCommand(int failureId, const char* command, const char* channel)
{
    if (channel == nullptr)
        return false;
    // Unlike join, no '#' is added: the channel goes out as given.
    return sendCommand(failureId, "%s %.*s\r\n", command, lineLength(channel), channel);
}

bool ServerConnection::quit() { return sendCommand(kDisconnectFailed, "QUIT\r\n"); }

bool ServerConnection::join(const char* channel)
{
    if (channel == nullptr)
        return false;
    // channelMark adds '#' only when it is missing, so "lobby" and "#lobby" both send "JOIN
    // #lobby".
    return sendCommand(kJoinFailed, "JOIN %s%.*s\r\n", channelMark(channel), lineLength(channel), channel);
}

bool ServerConnection::createGame(const char* channel, int minPlayers, int maxPlayers, int product,
                                  int sitePlayers, int tournament, const char* description)
{
    if (channel == nullptr || description == nullptr)
        return false;
    const char* mark = channelMark(channel);
    const int length = lineLength(channel);
    // Two lines go out, TOPIC only after JOINGAME was sent. For example "lobby", 2, 4, product
    // 1001, 0, 0, "x" sends "JOINGAME #lobby 2 4 1001 1 0 0" and then "TOPIC #lobby :x".
    return sendCommand(kJoinFailed, "JOINGAME %s%.*s %d %d %d %d %d %d\r\n", mark, length, channel, minPlayers,
                       maxPlayers, product, product == kBoardGameProduct ? 1 : 0, sitePlayers, tournament) &&
           sendCommand(kJoinFailed, "TOPIC %s%.*s :%.*s\r\n", mark, length, channel, lineLength(description),
                       description);
}

bool ServerConnection::joinGame(const char* channel, int players)
{
    if (channel == nullptr)
        return false;
    return sendCommand(kJoinFailed, "JOINGAME %s%.*s %d\r\n", channelMark(channel), lineLength(channel), channel,
                       players);
}

bool ServerConnection::part() { return channelCommand(kLeaveFailed, "PART", channel_.c_str()); }

bool ServerConnection::names() { return channelCommand(kUserListFailed, "NAMES", channel_.c_str()); }

bool ServerConnection::list() { return sendCommand(kChannelListFailed, "LIST\r\n"); }

bool ServerConnection::say(const char* text) { return sayTo(channel_.c_str(), text); }

bool ServerConnection::sayTo(const char* nicknames, const char* text)
{
    if (nicknames == nullptr || text == nullptr)
        return false;
    return sendCommand(kPrivateMessageFailed, "PRIVMSG %.*s :%.*s\r\n", lineLength(nicknames), nicknames,
                       lineLength(text), text);
}

bool ServerConnection::action(const char* text)
{
    if (text == nullptr)
        return false;
    // The literal is split after \x01 because a hex escape takes every following hex digit, so
    // "\x01ACTION" would pull the A and C into the escape; the text goes between two \x01 marks
    // after "ACTION ".
    return sendCommand(kActionFailed, "PRIVMSG %.*s :\x01" "ACTION %.*s\x01\r\n", lineLength(channel_.c_str()),
                       channel_.c_str(), lineLength(text), text);
}

bool ServerConnection::hostAddress(const char* nicknames, const char* address)
{
    if (nicknames == nullptr || address == nullptr)
        return false;
    return sendCommand(kHostFailed, "HOST %.*s :%.*s\r\n", lineLength(nicknames), nicknames, lineLength(address),
                       address);
}

bool ServerConnection::advertiseChannel(const char* channel) { return channelCommand(kActionFailed, "ADVERTC", channel); }

bool ServerConnection::advertiseRequest(const char* channel) { return channelCommand(kActionFailed, "ADVERTR", channel); }

bool ServerConnection::kick(const char* nickname)
{
    if (nickname == nullptr)
        return false;
    return sendCommand(kActionFailed, "KICK %.*s %.*s\r\n", lineLength(channel_.c_str()), channel_.c_str(),
                       lineLength(nickname), nickname);
}

bool ServerConnection::kickBan(const char* nickname)
{
    if (nickname == nullptr)
        return false;
    // The ban line goes out only when the kick line was sent.
    return kick(nickname) && sendCommand(kActionFailed, "mode %.*s +b %.*s\r\n", lineLength(channel_.c_str()),
                                         channel_.c_str(), lineLength(nickname), nickname);
}

bool ServerConnection::makeOperator(const char* nickname)
{
    if (nickname == nullptr)
        return false;
    return sendCommand(kJoinFailed, "mode %.*s +o %.*s\r\n", lineLength(channel_.c_str()), channel_.c_str(),
                       lineLength(nickname), nickname);
}

// Ties the number CVERS sends to the build's version number, so the build fails until both agree.
static_assert(ServerConnection::kClientProtocolVersion == BuildVersion::Number,
              "the login states the product version of the build");

bool ServerConnection::clientVersion() { return sendCommand(kActionFailed, "CVERS %d\r\n", kClientProtocolVersion); }

bool ServerConnection::versionCheck(int product, std::uint32_t version)
{
    // The cast matches the %u conversion, which expects unsigned int.
    return sendCommand(kActionFailed, "verchk %d %u\r\n", product, static_cast<unsigned>(version));
}

bool ServerConnection::pong(const char* word)
{
    if (word == nullptr)
        return false;
    return sendCommand(kPongFailed, "PONG %.*s\r\n", lineLength(word), word);
}

bool ServerConnection::gameOptionsTo(const char* nickname, const char* options)
{
    if (nickname == nullptr || options == nullptr)
        return false;
    return sendCommand(kJoinFailed, "gameopt %.*s :%.*s\r\n", lineLength(nickname), nickname, lineLength(options),
                       options);
}

bool ServerConnection::gameOptions(const char* options) { return gameOptionsTo(channel_.c_str(), options); }

bool ServerConnection::startGame(const char* text)
{
    // A non-null text is sent in place of the channel name, with no '#' added.
    return channelCommand(kJoinFailed, "STARTG", text != nullptr ? text : channel_.c_str());
}

bool ServerConnection::channelCheck(const char* channel) { return channelCommand(kJoinFailed, "chanchk", channel); }

bool ServerConnection::serverPassword(const char* password)
{
    if (password == nullptr)
        return false;
    return sendCommand(kConnectFailed, "PASS %.*s\r\n", lineLength(password), password);
}

bool ServerConnection::nick()
{
    return sendCommand(kConnectFailed, "NICK %.*s\r\n", lineLength(nickname_.c_str()), nickname_.c_str());
}

bool ServerConnection::apgar(const char* banTime)
{
    if (banTime == nullptr)
        return false;
    // Sends the stored password_ from open(), not an argument, followed by banTime.
    return sendCommand(kConnectFailed, "apgar %.*s %.*s\r\n", lineLength(password_.c_str()), password_.c_str(),
                       lineLength(banTime), banTime);
}

bool ServerConnection::user(const char* domain)
{
    if (domain == nullptr)
        return false;
    // Only domain is passed in; the other fields come from the identity stored by open(), and
    // realName goes last after the colon so it may hold spaces.
    return sendCommand(kConnectFailed, "USER %.*s %.*s %.*s :%.*s\r\n", lineLength(userName_.c_str()),
                       userName_.c_str(), lineLength(hostName_.c_str()), hostName_.c_str(), lineLength(domain),
                       domain, lineLength(realName_.c_str()), realName_.c_str());
}

}  // namespace tavlo

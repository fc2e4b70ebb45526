/*
 * Checks how ServerLineParser turns one raw server line into a ServerEvent and the text that goes
 * with it. A value-parameterised fixture runs each ParseCase through parseLine and compares the
 * returned event. Unless the event is ignored, it also compares the event text. The case groups
 * cover chat messages, commands, ERROR closing reasons and numeric replies. A second fixture
 * covers what needs a set-up step or several lines: the squelch test, the length cut and the bound
 * on the event text. Every parser reports through an ErrorReporter built on a FakeReporterHost,
 * and every parameterised case checks that this host received no call.
 */
#include "FakeReporterHost.h"
#include "net/ErrorReporter.h"
#include "net/ServerLineParser.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace tavlo::test {
namespace {

// One table row: the raw line as received, CRLF included, the event parseLine must return, and the
// expected event text.
struct ParseCase {
    std::string line;
    ServerEvent event;
    // The event text afterwards; nullopt: the line itself, as for commands left unchanged.
    std::optional<std::string> text;
};

// Lets gtest name a failing parameter by its escaped raw line instead of dumping the struct's
// bytes.
void PrintTo(const ParseCase& c, std::ostream* out) { *out << ::testing::PrintToString(c.line); }

class ServerLineParserTest : public ::testing::TestWithParam<ParseCase> {
protected:
    FakeReporterHost host;
    ErrorReporter reporter{host};
    ServerLineParser parser{reporter};
    // Starts non-empty, so a case expecting new text fails if parseLine leaves the text untouched;
    // for ignored events the text is not checked at all.
    std::string eventText = "previous";
};

TEST_P(ServerLineParserTest, TurnsTheLineIntoItsEvent)
{
    const ParseCase& c = GetParam();
    // The first argument is null in every case here, so no case needs it to produce its event.
    EXPECT_EQ(parser.parseLine(nullptr, c.line, eventText), c.event);
    if (c.event != ServerEvent::ignored) {
        // A nullopt text means the line is expected back unchanged, CRLF included, as for WALLOPS
        // or an unknown command.
        EXPECT_EQ(eventText, c.text.value_or(c.line));
    }
    // No case, malformed ones included, may reach the reporter's host.
    EXPECT_TRUE(host.calls.empty());
}

// The CTCP delimiter byte that wraps ACTION and VERSION requests inside a message.
const std::string kCtcp = "\x01";

// PRIVMSG or NOTICE to a channel gives channelMessage, to a nick privateMessage, and a NOTICE to a
// $ target a broadcast. The sender's nick is padded or cut to 11 columns, so a 16-letter nick
// keeps its first 11 letters. ACTION becomes a displayLine even without its closing delimiter;
// other CTCP requests, BALANG and the full word <THOUGHT are ignored, while <THOUGH is plain text.
// Runs of spaces between fields are skipped, a missing colon takes the last word, and an embedded
// NUL (kept by the explicit length 34) or a lone CR ends the text.
INSTANTIATE_TEST_SUITE_P(Messages, ServerLineParserTest, ::testing::Values(
    ParseCase{":anna!anna.host PRIVMSG #lobby :hello\r\n", ServerEvent::channelMessage, "anna       : hello\r\n"},
    ParseCase{":anna!anna.host NOTICE #lobby :hello\r\n", ServerEvent::channelMessage, "anna       : hello\r\n"},
    ParseCase{":anna!anna.host PRIVMSG bob :hi\r\n", ServerEvent::privateMessage, "private from anna       : hi\r\n"},
    ParseCase{":op!op.host NOTICE $* :restart soon\r\n", ServerEvent::broadcast,
              "Broadcast from op         : restart soon\r\n"},
    ParseCase{":anna!anna.host PRIVMSG #lobby :" + kCtcp + "ACTION waves" + kCtcp + "\r\n", ServerEvent::displayLine,
              "action     : anna  waves\r\n"},
    ParseCase{":anna!anna.host PRIVMSG bob :" + kCtcp + "ACTION nods\r\n", ServerEvent::displayLine,
              "action     : anna  nods\r\n"},
    ParseCase{":anna!anna.host PRIVMSG bob :" + kCtcp + "VERSION" + kCtcp + "\r\n", ServerEvent::ignored, {}},
    ParseCase{":anna!anna.host PRIVMSG #lobby :BALANG 3 4\r\n", ServerEvent::ignored, {}},
    ParseCase{":anna!anna.host PRIVMSG #lobby :<THOUGHT x\r\n", ServerEvent::ignored, {}},
    ParseCase{":anna!anna.host PRIVMSG #lobby :<THOUGH\r\n", ServerEvent::channelMessage, "anna       : <THOUGH\r\n"},
    ParseCase{":abcdefghijklmnop!h PRIVMSG #lobby :x\r\n", ServerEvent::channelMessage, "abcdefghijk: x\r\n"},
    ParseCase{":anna!h   PRIVMSG   #lobby :spaced  out\r\n", ServerEvent::channelMessage,
              "anna       : spaced  out\r\n"},
    ParseCase{":anna!h PRIVMSG #lobby hi\r\n", ServerEvent::channelMessage, "anna       : hi\r\n"},
    ParseCase{std::string(":anna!h PRIVMSG #lobby :hi\0there\r\n", 34), ServerEvent::channelMessage,
              "anna       : hi\r\n"},
    ParseCase{":anna!h PRIVMSG #lobby :a\rb\r\n", ServerEvent::channelMessage, "anna       : a\r\n"}));

// Commands get their own event, with text built from the sender's nick and the parameters, mostly
// without the CRLF. JOIN keeps the leading colon, and QUIT drops its reason, leaving the nick and
// a space. KICK names kicker and victim, whether the victim is a parameter or the trailing text.
// HOST puts the address before the sender and drops the recipient list. KILL and MODE keep a
// CRLF-ended text behind a fixed word. Command names match only in upper case, so a lower-case
// privmsg is a displayLine. PING, empty or blank lines and a bare prefix are ignored.
INSTANTIATE_TEST_SUITE_P(Commands, ServerLineParserTest, ::testing::Values(
    ParseCase{":anna!h JOIN :#lobby\r\n", ServerEvent::userJoined, "anna :#lobby"},
    ParseCase{":anna!h PART #lobby\r\n", ServerEvent::userLeft, "anna #lobby"},
    ParseCase{":anna!h QUIT :gone home\r\n", ServerEvent::userLeft, "anna "},
    ParseCase{":anna!h NICK :anne\r\n", ServerEvent::nickChanged, "anna :anne"},
    ParseCase{":anna!h JOINGAME 2 4 1020 0 1 0 :#ivgame\r\n", ServerEvent::gameJoined,
              "anna 2 4 1020 0 1 0 :#ivgame"},
    ParseCase{":anna!h TOPIC #lobby :new topic\r\n", ServerEvent::topicChanged, "new topic"},
    ParseCase{":anna!h GAMEOPT #ivgame :SPD=3 MAP=2 \r\n", ServerEvent::gameOptionsReceived, "anna SPD=3 MAP=2 "},
    ParseCase{":srv STARTG #ivgame :10.0.0.7 anna bob\r\n", ServerEvent::gameStart, "10.0.0.7 anna bob"},
    ParseCase{":srv CHANCHK #ivgame\r\n", ServerEvent::channelCheckReply, "#ivgame"},
    ParseCase{":anna!h HOST bob,carl :10.0.0.7\r\n", ServerEvent::hostAnnounced, "10.0.0.7 anna"},
    ParseCase{":srv ADVERTR 5 :#lobby\r\n", ServerEvent::advertPeriod, "5 #lobby"},
    ParseCase{":op!h KICK #lobby anna :behave\r\n", ServerEvent::kicked, "op anna"},
    ParseCase{":op!h KICK #lobby :anna\r\n", ServerEvent::kicked, "op anna"},
    ParseCase{":srv KILL anna :3600 flooding\r\n", ServerEvent::killed, "KILLED 3600 flooding\r\n"},
    ParseCase{":op!h MODE #lobby +o anna\r\n", ServerEvent::modeChange, "MODE +o anna\r\n"},
    ParseCase{":srv WALLOPS :hello all\r\n", ServerEvent::displayLine, {}},
    ParseCase{":anna!h privmsg #lobby :lower case is not a command\r\n", ServerEvent::displayLine, {}},
    ParseCase{"HELLO\r\n", ServerEvent::displayLine, {}},
    ParseCase{"PING :srv\r\n", ServerEvent::ignored, {}},
    ParseCase{"", ServerEvent::ignored, {}},
    ParseCase{"\r\n", ServerEvent::ignored, {}},
    ParseCase{"    \r\n", ServerEvent::ignored, {}},
    ParseCase{":srv\r\n", ServerEvent::ignored, {}},
    ParseCase{":srv   \r\n", ServerEvent::ignored, {}}));

// Closing Link reasons are matched by their exact bracketed wording: a lower-case ping timeout, or
// a space before the CRLF, falls back to sessionClosed, while (Banned) still matches with words
// after it. An ERROR starting with Closing and naming no known reason is sessionClosed. Other
// ERROR lines are serverError with the text after the colon, and a bare ERROR leaves only the
// CRLF.
INSTANTIATE_TEST_SUITE_P(ErrorReasons, ServerLineParserTest, ::testing::Values(
    ParseCase{"ERROR :Closing Link: anna[host] (Ping timeout)\r\n", ServerEvent::pingTimeout, {}},
    ParseCase{"ERROR :Closing Link: anna[host] (Excess Flood)\r\n", ServerEvent::excessFlood, {}},
    ParseCase{"ERROR :Closing Link: anna[host] (K-lined)\r\n", ServerEvent::kLined, {}},
    ParseCase{"ERROR :Closing Link: anna[host] (No more connections)\r\n", ServerEvent::serverFull, {}},
    ParseCase{"ERROR :Closing Link: anna[host] (Bad password)\r\n", ServerEvent::badPassword, {}},
    ParseCase{"ERROR :Closing Link: anna[host] (Password needed for that nickname.)\r\n",
              ServerEvent::passwordNeeded, {}},
    ParseCase{"ERROR :Closing Link: anna[host] (BadNick)\r\n", ServerEvent::badNick, {}},
    ParseCase{"ERROR :Closing Link: anna[host] (Killed by op)\r\n", ServerEvent::killedError, {}},
    ParseCase{"ERROR :Closing Link: anna[host] (Banned) for a day\r\n", ServerEvent::accountBanned, {}},
    ParseCase{"ERROR :Closing Link: anna[host] (Quit: bye)\r\n", ServerEvent::sessionClosed, {}},
    ParseCase{"ERROR :Closing Link: anna[host] (ping timeout)\r\n", ServerEvent::sessionClosed, {}},
    ParseCase{"ERROR :Closing Link: anna[host] (Ping timeout) \r\n", ServerEvent::sessionClosed, {}},
    ParseCase{"ERROR :Closing\r\n", ServerEvent::sessionClosed, {}},
    ParseCase{"ERROR :Server going down\r\n", ServerEvent::serverError, "Server going down\r\n"},
    ParseCase{"ERROR :Access denied\r\n", ServerEvent::serverError, "Access denied\r\n"},
    ParseCase{"ERROR\r\n", ServerEvent::serverError, "\r\n"}));

// A 322 entry gives the user count after leading spaces, then a colon and the channel name without
// its #; a channel lacking # or missing fields is ignored. A 325 entry needs a #channel and four
// numbers and keeps the rest, and a 353 reply keeps the names after the colon. Replies passed on
// keep everything after the numeric and its space, so a 376 with nothing after it is ignored,
// while a 376 followed by a space gives just the CRLF. A numeric works without a prefix, 465 is
// ignored, and an unknown 999 becomes a displayLine.
INSTANTIATE_TEST_SUITE_P(Numerics, ServerLineParserTest, ::testing::Values(
    ParseCase{":srv 322 anna #lobby 12 :topic\r\n", ServerEvent::channelListEntry, "   12 :lobby"},
    ParseCase{":srv 322 anna #big 1234 :\r\n", ServerEvent::channelListEntry, "  1234 :big"},
    ParseCase{":srv 322 anna lobby 12 :topic\r\n", ServerEvent::ignored, {}},
    ParseCase{":srv 322 anna\r\n", ServerEvent::ignored, {}},
    ParseCase{":srv 325 anna #ivgame 3 0 1020 7 :come and play\r\n", ServerEvent::gameChannelListEntry,
              "ivgame 3 0 1020 7 :come and play"},
    ParseCase{":srv 325 anna #ivgame 3 0 1020\r\n", ServerEvent::ignored, {}},
    ParseCase{":srv 325 anna ivgame 3 0 1020 7 :x\r\n", ServerEvent::ignored, {}},
    ParseCase{":srv 353 anna = #lobby :@anna +bob carl\r\n", ServerEvent::namesReply, "@anna +bob carl"},
    ParseCase{":srv 353 anna = #lobby\r\n", ServerEvent::ignored, {}},
    ParseCase{":srv 376 anna :End of MOTD\r\n", ServerEvent::loginComplete, "anna :End of MOTD\r\n"},
    ParseCase{":srv 433 * anna :Nickname is already in use\r\n", ServerEvent::nickInUse,
              "* anna :Nickname is already in use\r\n"},
    ParseCase{":srv 379 anna 1016 3.300 :ok\r\n", ServerEvent::versionReply, "anna 1016 3.300 :ok\r\n"},
    ParseCase{":srv 475 anna #x :Cannot join\r\n", ServerEvent::joinRefused, "anna #x :Cannot join\r\n"},
    ParseCase{":srv 470 anna #x :full\r\n", ServerEvent::channelFullToo, "anna #x :full\r\n"},
    ParseCase{"372 anna :- welcome\r\n", ServerEvent::motdLine, "anna :- welcome\r\n"},
    ParseCase{":srv 465 anna :You are banned\r\n", ServerEvent::ignored, {}},
    ParseCase{":srv 999 anna :odd reply\r\n", ServerEvent::displayLine, "anna :odd reply\r\n"},
    ParseCase{":srv 376\r\n", ServerEvent::ignored, {}},
    ParseCase{":srv 376 \r\n", ServerEvent::loginComplete, "\r\n"}));

// Plain fixture for checks that set the parser up first or feed it several lines; the event text
// starts empty here.
class ServerLineParserBehaviour : public ::testing::Test {
protected:
    FakeReporterHost host;
    ErrorReporter reporter{host};
    ServerLineParser parser{reporter};
    std::string eventText;
};

TEST_F(ServerLineParserBehaviour, SquelchedSendersAreDroppedByTheirBareNick)
{
    std::vector<std::string> asked;
    // The callback receives the sender's nick without the part from the ! on; returning true drops
    // the line.
    parser.setSquelchTest([&asked](std::string_view nick) {
        asked.emplace_back(nick);
        return nick == "anna";
    });
    // Only chat lines consult the squelch test: the squelched sender's JOIN below is still
    // reported and never reaches the callback, so it is asked exactly twice.
    EXPECT_EQ(parser.parseLine(nullptr, ":anna!anna.host PRIVMSG #lobby :hello\r\n", eventText), ServerEvent::ignored);
    EXPECT_EQ(parser.parseLine(nullptr, ":bob!bob.host PRIVMSG #lobby :hello\r\n", eventText),
              ServerEvent::channelMessage);
    EXPECT_EQ(parser.parseLine(nullptr, ":anna!anna.host JOIN #lobby\r\n", eventText), ServerEvent::userJoined);
    EXPECT_EQ(asked, (std::vector<std::string>{"anna", "bob"}));
}

TEST_F(ServerLineParserBehaviour, LongCommandLineIsCutTo2045CharactersBeforeParsing)
{
    const std::string head = ":srv WALLOPS :";
    // 3000 characters before the CRLF, well past the 2045-character cut.
    const std::string line = head + std::string(3000 - head.size(), 'w') + "\r\n";
    EXPECT_EQ(parser.parseLine(nullptr, line, eventText), ServerEvent::displayLine);
    // A line passed on unchanged keeps its first 2045 characters and gets a fresh CRLF, 2047 in
    // all.
    EXPECT_EQ(eventText, line.substr(0, 2045) + "\r\n");

    const std::string message = ":anna!h PRIVMSG #lobby :" + std::string(2500, 'm') + "\r\n";
    EXPECT_EQ(parser.parseLine(nullptr, message, eventText), ServerEvent::channelMessage);
    // The prefix up to the message colon is 24 characters, so the raw cut leaves 2045 - 24 = 2021
    // letters of the message.
    EXPECT_EQ(eventText, "anna       : " + std::string(2045 - 24, 'm') + "\r\n");

    // A formatted message that outgrows the event text is cut and still ends its line.
    const std::string broadcast = ":op!h NOTICE $all :" + std::string(2500, 'b') + "\r\n";
    EXPECT_EQ(parser.parseLine(nullptr, broadcast, eventText), ServerEvent::broadcast);
    // The raw cut would leave 2045 - 19 = 2026 letters, but a 28-character heading plus 2026 plus
    // the CRLF would pass 2047, so the text keeps 2017 letters and the CRLF is added back.
    EXPECT_EQ(eventText, "Broadcast from op         : " + std::string(2047 - 28 - 2, 'b') + "\r\n");
}

TEST_F(ServerLineParserBehaviour, EventTextStaysWithinItsBufferForEveryKindOfLine)
{
    const std::string filler(5000, 'z');
    // Each line is more than twice the limit and goes through a different formatting path: MOTD
    // text, game channel list, names, an overlong channel in a list entry, broadcast, unterminated
    // ACTION and JOINGAME.
    const std::string lines[] = {
        ":srv 372 anna :" + filler + "\r\n",
        ":srv 325 anna #g 1 2 3 4 :" + filler + "\r\n",
        ":srv 353 anna = #g :" + filler + "\r\n",
        ":srv 322 anna #" + filler + " 3 :x\r\n",
        ":op!h NOTICE $all :" + filler + "\r\n",
        ":anna!h PRIVMSG bob :\x01" "ACTION " + filler + "\r\n",
        ":anna!h JOINGAME 1 2 :" + filler + "\r\n",
    };
    for (const std::string& line : lines) {
        parser.parseLine(nullptr, line, eventText);
        // 2047 characters is the most any path may produce; the first 24 characters of the line
        // name the failing case.
        EXPECT_LE(eventText.size(), 2047u) << line.substr(0, 24);
    }
}

TEST_F(ServerLineParserBehaviour, PingWithoutConnectionIsStillNoEvent)
{
    eventText = "kept";
    // A PING with a null first argument still yields ignored, and nothing is reported to the host.
    EXPECT_EQ(parser.parseLine(nullptr, "PING :srv\r\n", eventText), ServerEvent::ignored);
    EXPECT_TRUE(host.calls.empty());
}

}  // namespace
}  // namespace tavlo::test

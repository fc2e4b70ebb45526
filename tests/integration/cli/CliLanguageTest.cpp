#include "cli/CliCommands.h"
#include "cli/CliInput.h"
#include "cli/CliOptions.h"
#include "cli/CliOutput.h"
#include "platform/ManualLoop.h"

#include <gtest/gtest.h>

namespace tavlo::test {
namespace {

struct LineCase {
    std::string line;
    bool command;
    std::string name;
    std::string rest;
    std::string text;
    bool answer;
    std::string answerText;
};

TEST(CliLanguage, LinesAreCommandsTypedTextOrAnswers)
{
    const LineCase cases[] = {
        {"hello there", false, "", "", "hello there", true, "hello there"},
        {"/JOIN  Lobby ", true, "join", "Lobby", "", false, ""},
        {"/say /not a command", true, "say", "/not a command", "", false, ""},
        {"//slash first", false, "", "", "/slash first", true, "/slash first"},
        {"/answer yes", true, "answer", "yes", "", true, "yes"},
        {"/cancel", true, "cancel", "", "", true, std::string(kCancelAnswer)},
        {"/", true, "", "", "", false, ""},
        {"", false, "", "", "", true, ""},
    };
    for (const LineCase& c : cases) {
        const CliLine parsed = parseCliLine(c.line);
        EXPECT_EQ(parsed.command, c.command) << c.line;
        EXPECT_EQ(parsed.name, c.name) << c.line;
        EXPECT_EQ(parsed.rest, c.rest) << c.line;
        EXPECT_EQ(parsed.text, c.text) << c.line;
        EXPECT_EQ(isAnswerLine(c.line), c.answer) << c.line;
        if (c.answer) {
            EXPECT_EQ(answerOf(c.line), c.answerText) << c.line;
        }
    }
}

TEST(CliLanguage, EveryCommandIsFoundByItsNameOnly)
{
    for (const CliCommandEntry& command : cliCommands())
        EXPECT_EQ(findCliCommand(command.name), &command);
    EXPECT_EQ(findCliCommand("nosuch"), nullptr);
    EXPECT_EQ(findCliCommand("JOIN"), nullptr);
}

TEST(CliInputLines, SplitsChunksDropsCarriageReturnsAndBoundsLongLines)
{
    ManualLoop loop;
    CliInput input(loop, -1);
    const std::string chunks[] = {"/join Lo", "bby\r\nhel", "lo\n\n"};
    for (const std::string& chunk : chunks)
        input.feed(chunk.data(), chunk.size());
    const std::string tooLong(CliInput::kMaxLineLength + 100, 'x');
    input.feed(tooLong.data(), tooLong.size());
    input.feed("\nlast", 5);
    input.finish();

    EXPECT_EQ(input.takeFirst(), "/join Lobby");
    EXPECT_EQ(input.takeFirst([](const std::string& line) { return line.empty(); }), "");
    EXPECT_EQ(input.takeFirst(), "hello");
    EXPECT_EQ(input.takeFirst(), std::string(CliInput::kMaxLineLength, 'x'));
    EXPECT_EQ(input.takeFirst(), "last");
    EXPECT_EQ(input.takeFirst(), std::nullopt);
    EXPECT_TRUE(input.ended());
}

TEST(CliOutputText, LineEndsInsideATextShowAsBackslashN)
{
    const std::pair<std::string, std::string> cases[] = {
        {"one\r\n", "one"},
        {"a\nb\r\nc\rd", "a\\nb\\nc\\nd"},
        {"\r\n", ""},
        {"plain", "plain"},
    };
    for (const auto& [text, shown] : cases)
        EXPECT_EQ(CliOutput::escape(text), shown) << text;
}

struct OptionCase {
    std::vector<std::string> arguments;
    bool ok;
    bool noWait;
    std::string nick;
};

TEST(CliOptionsParsing, LoginNeedsBothPartsAndUnknownOptionsFail)
{
    const OptionCase cases[] = {
        {{"--nick", "anna", "--password", "pw"}, true, false, "anna"},
        {{"--nick=anna", "--password=pw", "--no-wait"}, true, true, "anna"},
        {{"--nick", "anna"}, false, false, ""},
        {{"--password"}, false, false, ""},
        {{"--bogus"}, false, false, ""},
        {{}, true, false, ""},
    };
    for (const OptionCase& c : cases) {
        CliOptions options;
        std::string error;
        EXPECT_EQ(parseCliOptions(c.arguments, options, error), c.ok) << error;
        if (!c.ok) {
            EXPECT_FALSE(error.empty());
            continue;
        }
        EXPECT_EQ(options.noWait, c.noWait);
        EXPECT_EQ(options.login ? options.login->nickname : std::string(), c.nick);
    }
}

}  // namespace
}  // namespace tavlo::test

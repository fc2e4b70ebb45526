#include "app/menu/AboutBox.h"
#include "app/menu/HelpCommands.h"
#include "app/menu/MainMenu.h"
#include "app/menu/VersionInfo.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tavlo {
namespace {

// Records every call; opens succeed unless told otherwise.
class RecordingEngine : public HelpEngine {
public:
    bool open(const std::string& file, HelpRequest request, const std::string& key) override
    {
        // Indexed by the request's integer value, so this order must follow HelpRequest's; the
        // third entry ends in a space because the key is appended directly.
        static const char* const kRequests[] = {"contents", "help on help", "key "};
        // For example, open("tavlo.hlp", contents request, "") records "open tavlo.hlp contents",
        // since the empty key adds nothing.
        calls.push_back("open " + file + " " + kRequests[static_cast<int>(request)] + key);
        return opens;
    }
    void quit(const std::string& file) override { calls.push_back("quit " + file); }

    bool opens = true;
    std::vector<std::string> calls;
};

TEST(HelpCommandsTest, EachCommandOpensItsFile)
{
    const struct {
        int commandId;
        const char* call;
    } cases[] = {
        {CommandId::HelpContents, "open tavlo.hlp contents"},
        {CommandId::HelpOnHelp, "open tavlo.hlp help on help"},
        {CommandId::HelpIronvale, "open tavloiv.hlp contents"},
        {CommandId::HelpDuskfall, "open tavlodf.hlp contents"},
        {CommandId::HelpLarkspur, "open tavlolk.hlp contents"},
    };
    for (const auto& c : cases) {
        // Labels any failure inside the loop with the command id being checked.
        SCOPED_TRACE(c.commandId);
        // A fresh engine per case, so `calls` holds exactly the one open of this command.
        RecordingEngine engine;
        HelpCommands help(engine);

        EXPECT_TRUE(help.run(c.commandId));

        EXPECT_EQ(engine.calls, std::vector<std::string>{c.call});
        EXPECT_TRUE(help.helpOpened());
    }
}

TEST(HelpCommandsTest, OtherCommandsAndFailedOpensLeaveHelpClosed)
{
    RecordingEngine engine;
    HelpCommands help(engine);
    // About is not a help command: run returns false and the engine is never called.
    EXPECT_FALSE(help.run(CommandId::About));
    EXPECT_TRUE(engine.calls.empty());

    engine.opens = false;
    EXPECT_FALSE(help.run(CommandId::HelpContents));
    // opener() takes a file and a key and records it as a key request; with `opens` false it
    // reports failure.
    EXPECT_FALSE(help.opener()("tavlo.hlp", "Nicknames"));
    EXPECT_FALSE(help.helpOpened());
    EXPECT_EQ(engine.calls.back(), "open tavlo.hlp key Nicknames");

    engine.calls.clear();
    // Nothing was opened successfully, so closing sends no quit.
    help.closeHelp();
    EXPECT_TRUE(engine.calls.empty());
}

TEST(HelpCommandsTest, ClosingQuitsTavloHelpOnlyWhenHelpWasOpened)
{
    const struct {
        const char* name;
        std::vector<int> commands;
        bool laterOpenFails;
        std::vector<std::string> quits;
    } cases[] = {
        {"help never opened", {}, false, {}},
        {"help on using help", {CommandId::HelpOnHelp}, false, {"quit tavlo.hlp"}},
        {"game options help", {CommandId::HelpDuskfall}, false, {"quit tavlo.hlp"}},
        {"a failure after an open", {CommandId::HelpContents, CommandId::HelpIronvale}, true, {"quit tavlo.hlp"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingEngine engine;
        HelpCommands help(engine);
        for (std::size_t i = 0; i < c.commands.size(); ++i) {
            // Only the first command's open succeeds when `laterOpenFails` is set, so the last
            // case checks that a later failure does not undo an earlier success.
            engine.opens = !(c.laterOpenFails && i > 0);
            help.run(c.commands[i]);
        }
        // Drops the open calls so only what closeHelp sends is compared.
        engine.calls.clear();

        help.closeHelp();

        EXPECT_EQ(engine.calls, c.quits);
    }
}

TEST(HelpCommandsTest, DialogHelpButtonCountsAsOpeningHelp)
{
    RecordingEngine engine;
    HelpCommands help(engine);

    EXPECT_TRUE(help.opener()("tavlo.hlp", "Preferences"));
    help.closeHelp();

    EXPECT_EQ(engine.calls, (std::vector<std::string>{"open tavlo.hlp key Preferences", "quit tavlo.hlp"}));
}

TEST(AboutBoxTest, LinesComeFromTheCompiledVersion)
{
    const AboutBox box;

    EXPECT_EQ(box.title(), "Quorvane Chat");
    EXPECT_EQ(box.versionLine(), "Quorvane Chat Version 3.300");
    EXPECT_EQ(box.copyrightLine(), VersionInfo::LegalCopyright);
    EXPECT_EQ(box.specialBuildLine(), VersionInfo::SpecialBuild);
    EXPECT_FALSE(box.credits().empty());
}

TEST(AboutBoxTest, AbsentStringsLeaveTheirLinesAsDesigned)
{
    // Default-constructed strings give the designed lines that the comparisons below use as
    // reference.
    const AboutBox designed(VersionStrings{});
    const AboutBox withoutVersion(VersionStrings{"Name", std::nullopt, "Copy", std::nullopt});

    EXPECT_EQ(withoutVersion.versionLine(), designed.versionLine());
    EXPECT_EQ(withoutVersion.copyrightLine(), "Copy");
    EXPECT_EQ(withoutVersion.specialBuildLine(), designed.specialBuildLine());
    EXPECT_NE(designed.copyrightLine(), "Copy");
}

}  // namespace
}  // namespace tavlo

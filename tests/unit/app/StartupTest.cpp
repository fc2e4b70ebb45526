/*
 * Covers startup, shutdown and the local game link. startUp takes a scripted UI, a callback
 * consulted about another running copy, and a preferences record; it either stops with an exit
 * code and a box, or loads the stored preferences. shutDown stores the window rectangle clamped to
 * the screen, plays a sound, sends QUIT and quits help that was opened, but skips the rectangle,
 * sound and QUIT when the run is already quitting or has a posted quit. The game link tests
 * register a service under a fixed name, refuse a second copy, and look up games by their service
 * names.
 */
#include "MainContextFixture.h"

#include "app/common/GameLink.h"
#include "app/menu/MainMenu.h"
#include "app/Startup.h"
#include "platform/LinkConversation.h"
#include "platform/LocalLink.h"
#include "settings/PreferencesDialog.h"
#include "settings/RegistryKey.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace tavlo::test {
namespace {

// Key under the local-machine root where shutdown stores the rectangle and startup reads the
// preferences.
constexpr const char* kPreferencesKey = "SOFTWARE\\Quorvane\\Tavlo\\Preferences";
// Wait limit for link connects and pokes.
constexpr Millis kLinkWaitMs = 2000;

// Startup runs before any context exists, so this fixture holds only what startUp fills in.
class StartUpTest : public TestEnvironment {
protected:
    ScriptedUi ui;
    PreferencesRecord preferences;
};

TEST_F(StartUpTest, PreviousInstanceEndsWithStatusOne)
{
    // When the callback reports true, startup stops at once with exit code 1 and the fatal box.
    const StartupResult result = startUp(ui, [] { return true; }, preferences);
    EXPECT_FALSE(result.proceed);
    EXPECT_EQ(result.exitCode, 1);
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_EQ(ui.boxes[0].text, "You are only allowed to run one instance of Quorvane chat!");
    EXPECT_EQ(ui.boxes[0].caption, "Fatal Error");
}

TEST_F(StartUpTest, MissingInstallPathEndsWithMinusOne)
{
    // With no Tavlo key at all, and again with a key that holds only Name, a missing InstallPath
    // ends startup with -1 and the same registry error box.
    for (bool keyExists : {false, true}) {
        ui.boxes.clear();
        if (keyExists) {
            RegistryKey key;
            ASSERT_TRUE(key.create(RegistryRoot::LocalMachine, "SOFTWARE\\Quorvane\\Tavlo", "", 0));
            ASSERT_TRUE(key.writeText("Name", "Tavlo"));
        }
        const StartupResult result = startUp(ui, {}, preferences);
        EXPECT_FALSE(result.proceed);
        EXPECT_EQ(result.exitCode, -1);
        ASSERT_EQ(ui.boxes.size(), 1u);
        EXPECT_EQ(ui.boxes[0].text, "Tavlo's registry settings are in error.\n  Tavlo cannot continue.");
        EXPECT_EQ(ui.boxes[0].caption, "Error");
    }
}

TEST_F(StartUpTest, InstalledClientLoadsThePreferences)
{
    RegistryKey key;
    ASSERT_TRUE(key.create(RegistryRoot::LocalMachine, "SOFTWARE\\Quorvane\\Tavlo", "", 0));
    ASSERT_TRUE(key.writeText("InstallPath", "/opt/tavlo/tavlo"));
    ASSERT_TRUE(key.create(RegistryRoot::LocalMachine, kPreferencesKey, "", 0));
    ASSERT_TRUE(key.writeInt("Right", 900));
    // With InstallPath set and the callback reporting false, startup proceeds and copies Right =
    // 900 from the preferences key into the record.
    const StartupResult result = startUp(ui, [] { return false; }, preferences);
    EXPECT_TRUE(result.proceed);
    EXPECT_EQ(preferences.right, 900);
    EXPECT_TRUE(ui.boxes.empty());
}

using ShutDownTest = MainContextTest;

// Returns 0 and records a test failure when either the key or the value is missing, so one bad
// read does not abort the test.
std::int32_t storedValue(const char* name)
{
    RegistryKey key;
    std::int32_t value = 0;
    if (!key.open(RegistryRoot::LocalMachine, kPreferencesKey, true) || !key.readInt(name, value))
        ADD_FAILURE() << "no " << name;
    return value;
}

TEST_F(ShutDownTest, SavesTheClampedRectangleThanksAndQuits)
{
    connectAndLogIn();
    // With a 1024 by 768 screen, Left -20 becomes 0 and Top 10 stays. Right 2000 becomes 1014 and
    // Bottom 900 becomes 758, ten short of the screen size.
    shutDown(*context, {-20, 10, 2000, 900}, 1024, 768);
    EXPECT_EQ(storedValue("Left"), 0);
    EXPECT_EQ(storedValue("Top"), 10);
    EXPECT_EQ(storedValue("Right"), 1014);
    EXPECT_EQ(storedValue("Bottom"), 758);
    EXPECT_EQ(ui.sounds.back(), "thanks16.wav");
    EXPECT_EQ(sentByClient(), "QUIT\r\n");
}

TEST_F(ShutDownTest, QuittingRunSavesNothingAndSendsNoQuit)
{
    connectAndLogIn();
    // With quitting already set, shutDown must not store the new rectangle, play a sound or send
    // QUIT.
    context->session().setQuitting();
    const std::size_t played = ui.sounds.size();
    shutDown(*context, {0, 0, 600, 500}, 1024, 768);
    EXPECT_NE(storedValue("Right"), 600) << "the window rectangle was saved";
    EXPECT_EQ(ui.sounds.size(), played);
    EXPECT_EQ(sentByClient(), "");
}

TEST_F(ShutDownTest, RunEndedByAPostedQuitClosesWithoutTheClosingSteps)
{
    connectAndLogIn();
    // A KILL naming this user makes the client post a quit. shutDown afterwards skips the closing
    // steps.
    serverSays(":srv KILL anna :anna 0\r\n");
    loop.runUntilIdle();
    ASSERT_TRUE(loop.quitRequested());
    const std::size_t played = ui.sounds.size();
    shutDown(*context, {0, 0, 600, 500}, 1024, 768);
    EXPECT_NE(storedValue("Right"), 600) << "the window rectangle was saved";
    EXPECT_EQ(ui.sounds.size(), played);
    EXPECT_EQ(sentByClient(), "") << "QUIT went to the server that ended the session";
}

TEST_F(ShutDownTest, HelpQuitsOnlyWhenItWasOpened)
{
    // Skipped so that only the commands under test act on help.
    context->idle().skipStartupCheck();
    help.available = false;
    // While help is unavailable, this command leaves nothing for shutdown to quit.
    command(2201);
    shutDown(*context, {0, 0, 600, 500}, 1024, 768);
    EXPECT_TRUE(help.quits.empty());

    help.available = true;
    // Once help is available, the command opens it, and shutdown quits exactly tavlo.hlp.
    command(2202);
    shutDown(*context, {0, 0, 600, 500}, 1024, 768);
    EXPECT_EQ(help.quits, std::vector<std::string>{"tavlo.hlp"});
}

TEST_F(ShutDownTest, HelpOpenedFromThePreferencesIsClosedAtExit)
{
    // The scripted dialog presses Help and then cancels, so help opened from inside a dialog must
    // still be quit at exit.
    dialogs.preferences = [](PreferencesDialog& dialog) {
        dialog.help();
        return DialogAnswer::Cancel;
    };
    command(CommandId::Preferences);
    ASSERT_EQ(help.opened.size(), 1u);
    shutDown(*context, {0, 0, 600, 500}, 1024, 768);
    EXPECT_EQ(help.quits, std::vector<std::string>{"tavlo.hlp"});
}

using GameLinkTest = MainContextTest;

TEST_F(GameLinkTest, SecondCopyOnTheSameRuntimeFolderShowsTheMessageAndQuits)
{
    EXPECT_TRUE(context->gameLink().registered());
    EXPECT_FALSE(context->refusedAsSecondCopy());
    EXPECT_TRUE(ui.boxes.empty());

    // The second copy's box pumps its loop, as a real box does: nothing of the run may start
    // inside it, neither the nickname check nor a connect.
    ManualLoop secondLoop;
    ScriptedUi secondUi;
    PreferencesRecord secondPreferences;
    ScriptedDialogs secondDialogs;
    secondUi.whileBoxShown = [&] { secondLoop.runUntilIdle(); };
    // Built on the same configuration as the first context, so the second finds the link name
    // already taken.
    MainContext second(
        AppServices{secondLoop, secondUi, configuration, secondPreferences, secondDialogs, installer, help});
    EXPECT_FALSE(second.gameLink().registered());
    EXPECT_TRUE(second.refusedAsSecondCopy());
    ASSERT_EQ(secondUi.boxes.size(), 1u);
    EXPECT_EQ(secondUi.boxes[0].text, "You are only allowed to run one instance of Quorvane chat!");
    EXPECT_EQ(secondUi.boxes[0].caption, "Fatal Error");
    // Draining again shows that no deferred start was queued either.
    secondLoop.runUntilIdle();
    EXPECT_EQ(secondDialogs.registerNowRuns + secondDialogs.runs, 0);
    EXPECT_EQ(second.session().connection(), nullptr);
}

TEST_F(GameLinkTest, NameOfAFinishedCopyIsFreeAgain)
{
    // Destroying the first context frees its service name, so the next context registers it again.
    context.reset();
    ManualLoop nextLoop;
    ScriptedUi nextUi;
    MainContext next(AppServices{nextLoop, nextUi, configuration, preferences, dialogs, installer, help});
    EXPECT_TRUE(next.gameLink().registered());
    EXPECT_FALSE(next.refusedAsSecondCopy());
}

TEST_F(GameLinkTest, GamesAreFoundByTheirServiceNames)
{
    ManualLoop gameLoop;
    LocalLink game(gameLoop);
    // A separate link on its own loop registers one game. Lookups find it by that name, but not by
    // another name or by the empty name.
    ASSERT_EQ(game.registerService("IRONVALE", {}), LinkRegisterResult::Registered);
    EXPECT_TRUE(context->gameLink().isGameRunning("IRONVALE"));
    EXPECT_FALSE(context->gameLink().isGameRunning("DUSKFALL"));
    EXPECT_FALSE(context->gameLink().isGameRunning(""));
}

TEST_F(GameLinkTest, ServiceTakesOnlyItsTopicAndRefusesPokesForNow)
{
    LinkConversation wrongTopic(loop);
    // Conversations on any topic but the client's own are refused.
    EXPECT_EQ(wrongTopic.connect(GameLink::kServiceName, "System", kLinkWaitMs), LinkConnectResult::Refused);

    LinkConversation game(loop);
    ASSERT_EQ(game.connect(GameLink::kServiceName, GameLink::kTopic, kLinkWaitMs), LinkConnectResult::Connected);
    // An eight-byte payload with embedded zero bytes, so its length is given explicitly.
    const std::string finished("\0\0\0\x08\0\0\0\x03", 8);
    // Pokes on the right topic are refused as not processed, and handling one must not request a
    // quit.
    EXPECT_EQ(game.poke(GameLink::kTopic, 1, finished, kLinkWaitMs), LinkPokeResult::NotProcessed);
    loop.runUntilIdle();
    EXPECT_FALSE(loop.quitRequested());
}

}  // namespace
}  // namespace tavlo::test

/*
 * Tests the main context's session handling by feeding server lines and reading what the client
 * sends. They cover connecting and login, and refusals that are fatal or allow another attempt.
 * They also cover list refresh and advertisement timers, kicks, quits and name resynchronisation,
 * KILL handling that stores a ban time in the registry, nested holds on line dispatch, and the
 * start-up offer of the account program. Most tests first skip the start-up check and confirm the
 * identity, so connect goes straight to the server.
 */
#include "MainContextFixture.h"

#include "app/common/AppMessages.h"
#include "platform/Sockets.h"
#include "settings/RegistryKey.h"

#include <gtest/gtest.h>

#include <ctime>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tavlo::test {
namespace {

TEST_F(MainContextTest, LoginCompleteStartsListRefreshAndListsAtTheNextIdlePass)
{
    context->idle().skipStartupCheck();
    context->session().confirmIdentity();
    context->session().connect(4);
    EXPECT_TRUE(context->session().connecting());
    ASSERT_NE(context->chrome().progress(), nullptr);
    // The connect itself sends NICK before any server reply arrives.
    EXPECT_NE(sentByClient().find("NICK anna\r\n"), std::string::npos);

    serverSays(":srv 376 anna :End of MOTD\r\n");
    EXPECT_TRUE(context->session().connected());
    EXPECT_FALSE(context->session().connecting());
    EXPECT_EQ(context->chrome().progress(), nullptr);
    EXPECT_EQ(context->messages().statusText(), "Connected.");
    // Completing the login starts the refresh timer and sends the first LIST at once.
    EXPECT_TRUE(loop.timerActive(kListRefreshTimer));
    EXPECT_EQ(sentByClient(), "LIST\r\n");

    // While the listing is outstanding the refresh asks for nothing more.
    loop.advanceBy(kListRefreshIntervalMs);
    EXPECT_EQ(sentByClient(), "");
    serverSays(":srv 321 anna Channel :Users Name\r\n:srv 322 anna #lobby 3 :chat\r\n:srv 323 anna :End\r\n");
    // The total is taken from the 322 line's user count.
    EXPECT_EQ(context->channels().totalUsers(), 3);
    loop.advanceBy(kListRefreshIntervalMs);
    // After the 323 end of the listing, the next tick asks again.
    EXPECT_EQ(sentByClient(), "LIST\r\n");
}

TEST_F(MainContextTest, ConnectWhileConnectingDoesNothing)
{
    context->idle().skipStartupCheck();
    context->session().confirmIdentity();
    context->session().connect(4);
    ServerConnection* first = context->session().connection();
    context->session().connect(4);
    // The second connect keeps the first connection and does not run the identity dialog.
    EXPECT_EQ(context->session().connection(), first);
    EXPECT_EQ(dialogs.runs, 0);
}

TEST_F(MainContextTest, UnconfirmedIdentityRunsTheDialogAndCancelStops)
{
    context->idle().skipStartupCheck();
    // Without a confirmed identity, connect runs the nickname dialog; it is cancelled, so no
    // connection is made.
    context->session().connect(4);
    EXPECT_EQ(dialogs.runs, 1);
    EXPECT_EQ(context->session().connection(), nullptr);
    EXPECT_FALSE(context->session().connecting());
}

TEST_F(MainContextTest, EmptyPasswordFailsTheLogin)
{
    context->idle().skipStartupCheck();
    context->session().confirmIdentity();
    context->session().identity().password.clear();
    // An empty password fails the login before any connection is made.
    context->session().connect(4);
    EXPECT_EQ(context->messages().statusText(), "Failed Login.");
    EXPECT_FALSE(context->session().connecting());
    EXPECT_EQ(context->session().connection(), nullptr);
}

struct FatalCase {
    std::string line;
    std::string text;
};

class FatalRefusalTest : public MainContextTest, public ::testing::WithParamInterface<FatalCase> {};

TEST_P(FatalRefusalTest, EndsTheRunWithItsTextAndStatusOne)
{
    connectAndLogIn();
    // An end-of-MOTD line follows the refusal in the same batch; exactly one box is still
    // expected.
    serverSays(GetParam().line + ":srv 376 anna :x\r\n");
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_EQ(ui.boxes[0].text, GetParam().text);
    EXPECT_EQ(ui.boxes[0].caption, "Fatal Error");
    EXPECT_TRUE(loop.quitRequested());
    EXPECT_EQ(loop.exitCode(), 1);
    EXPECT_TRUE(context->session().quitting());
    // Quitting also stops the list refresh.
    EXPECT_FALSE(loop.timerActive(kListRefreshTimer));
}

INSTANTIATE_TEST_SUITE_P(
    Refusals, FatalRefusalTest,
    ::testing::Values(
        FatalCase{"ERROR :Closing Link: anna[h] (Excess Flood)\r\n",
                  "You have flooded the server, and have been disconnected."},
        FatalCase{"ERROR :Closing Link: anna[h] (Ping timeout)\r\n",
                  "Your connection to the server was terminated\ndue to general lag on the Internet.\nPlease reconnect "
                  "and try again!"},
        FatalCase{"ERROR :Closing Link: anna[h] (K-lined)\r\n",
                  "Your service provider cannot connect to the Quorvane server at this time.  Try again later."},
        FatalCase{"ERROR :Closing Link: anna[h] (No more connections)\r\n",
                  "The Quorvane chat server is full. Try again later."},
        FatalCase{"ERROR :Closing Link: anna[h] (Killed by op)\r\n", "You were removed from the Quorvane chat server."},
        FatalCase{"ERROR :Closing Link: anna[h] (Banned) for a day\r\n",
                  "This user account has temporarily been banned as deemed\nappropriate by our system operators.\n\n"
                  "Please try again later."}));

struct RefusalCase {
    std::string line;
    std::string text;
};

class LoginRefusalTest : public MainContextTest, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(LoginRefusalTest, DisconnectsShowsTheTextAndGoesOn)
{
    context->idle().skipStartupCheck();
    context->session().confirmIdentity();
    context->session().connect(4);
    sentByClient();
    serverSays(GetParam().line);
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_EQ(ui.boxes[0].text, GetParam().text);
    EXPECT_EQ(ui.boxes[0].caption, "Error");
    EXPECT_EQ(context->messages().statusText(), "Not connected.");
    EXPECT_FALSE(context->session().connecting());
    // The identity is no longer confirmed, so the next connect asks for the nickname again.
    EXPECT_FALSE(context->session().identityConfirmed());
    EXPECT_FALSE(loop.quitRequested());
    // The client leaves with QUIT while the program keeps running.
    EXPECT_EQ(sentByClient(), "QUIT\r\n");
}

INSTANTIATE_TEST_SUITE_P(
    Refusals, LoginRefusalTest,
    ::testing::Values(
        RefusalCase{":srv 433 * anna :Nickname is already in use\r\n", "That nickname is in use, please select another."},
        RefusalCase{":srv 437 * anna :reserved\r\n", "That nickname is reserved. Please choose another."},
        RefusalCase{"ERROR :Closing Link: anna[h] (Bad password)\r\n", "Bad password. Try again later."},
        RefusalCase{"ERROR :Closing Link: anna[h] (BadNick)\r\n", "Malformed nickname."},
        RefusalCase{":srv 438 * anna :disabled\r\n",
                    "That nickname has been disabled.\nPlease contact support@quorvane.example for help."}));

TEST_F(MainContextTest, RejectedPasswordIsForgottenAndKickSoundPlays)
{
    context->idle().skipStartupCheck();
    context->session().confirmIdentity();
    context->session().connect(4);
    serverSays(":srv 378 anna :no\r\n");
    // The 378 reply clears the stored password, and the box shown points to the account page.
    EXPECT_TRUE(context->session().identity().password.empty());
    ASSERT_FALSE(ui.sounds.empty());
    EXPECT_EQ(ui.sounds.back(), "kick16.wav");
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_NE(ui.boxes[0].text.find(configuration.accountPage), std::string::npos);
}

TEST_F(MainContextTest, AdvertisementPeriodOfThreeSendsEveryThirdMinute)
{
    connectAndLogIn();
    enterChannel("#lobby");
    // A period of 3 for the current channel starts the advertisement countdown.
    serverSays(":srv ADVERTR 3 :#lobby\r\n");
    EXPECT_TRUE(loop.timerActive(kAdvertTimer));
    std::string sent;
    for (int minute = 1; minute <= 7; ++minute) {
        loop.advanceBy(kAdvertIntervalMs);
        sent += std::to_string(minute) + ":" + sentByClient();
    }
    // Each tick adds "minute:" plus what was sent, so ADVERTC appears after ticks 3 and 6 only.
    EXPECT_EQ(sent, "1:2:3:ADVERTC #lobby\r\n4:5:6:ADVERTC #lobby\r\n7:");

    // A period for another channel stops the countdown.
    serverSays(":srv ADVERTR 3 :#other\r\n");
    EXPECT_FALSE(loop.timerActive(kAdvertTimer));
}

TEST_F(MainContextTest, KickOfTheUserLeavesTheChannelWithoutPart)
{
    connectAndLogIn();
    enterChannel("#lobby");
    serverSays(":srv 353 anna = #lobby :@op anna bob\r\n:srv 366 anna #lobby :End\r\n");
    EXPECT_EQ(context->users().entryCount(), 3);
    serverSays(":op!h KICK #lobby anna :behave\r\n");
    EXPECT_FALSE(context->channel().inChannel());
    // Being kicked leaves the channel without PART and clears both the user list and the current
    // channel name.
    EXPECT_FALSE(context->channel().kickedOut());
    EXPECT_EQ(context->users().entryCount(), 0);
    EXPECT_EQ(context->session().currentChannel(), "");
    EXPECT_EQ(sentByClient(), "");
    EXPECT_NE(displayText().find("We were kicked out of the channel by the channel owner."), std::string::npos);
    EXPECT_EQ(ui.sounds.back(), "kick16.wav");
}

TEST_F(MainContextTest, KicksAndQuitsOfOthersRemoveThemAndCountTheLeave)
{
    connectAndLogIn();
    serverSays(":srv 321 anna Channel :x\r\n:srv 322 anna #lobby 4 :chat\r\n:srv 323 anna :End\r\n");
    enterChannel("#lobby");
    serverSays(":srv 353 anna = #lobby :@anna bob carl dora\r\n:srv 366 anna #lobby :End\r\n");
    EXPECT_TRUE(context->channel().iAmOperator());

    // The user's own kick leaves no notice; someone else's kick of the only selected user does.
    for (int row = 0; row < context->users().rowCount(); ++row) {
        if (context->users().entryAt(row)->name == "bob")
            context->users().toggleSelected(row);
    }
    // The user's own kick of the selected user makes no beep.
    serverSays(":anna!h KICK #lobby bob :out\r\n");
    EXPECT_EQ(context->users().find("bob"), nullptr);
    EXPECT_EQ(ui.beeps, 0);
    for (int row = 0; row < context->users().rowCount(); ++row) {
        if (context->users().entryAt(row)->name == "carl")
            context->users().toggleSelected(row);
    }
    // Another user's kick of the only selected user beeps once.
    serverSays(":op!h KICK #lobby carl :out\r\n");
    EXPECT_EQ(context->users().find("carl"), nullptr);
    EXPECT_EQ(ui.beeps, 1);

    serverSays(":dora!h QUIT :gone\r\n");
    EXPECT_EQ(context->users().find("dora"), nullptr);
    ASSERT_NE(context->channels().find("lobby"), nullptr);
    // The listing said 4; two kicks and a quit each count as a leave, leaving 1.
    EXPECT_EQ(context->channels().find("lobby")->userCount, 1);
}

TEST_F(MainContextTest, ModeAndNickForUnknownNamesRequestNamesAtTheNextIdlePass)
{
    connectAndLogIn();
    enterChannel("#lobby");
    serverSays(":srv 353 anna = #lobby :anna bob\r\n:srv 366 anna #lobby :End\r\n");
    // A mode for a known user is applied and asks for nothing.
    serverSays(":op!h MODE #lobby +o bob\r\n");
    EXPECT_EQ(sentByClient(), "");
    EXPECT_TRUE(context->users().isOperator("bob"));

    serverSays(":op!h MODE #lobby +o zed\r\n");
    // A mode naming an unknown user triggers a NAMES request for the channel.
    EXPECT_EQ(sentByClient(), "NAMES #lobby\r\n");
    // The 366 line ends that request, so the unknown user's NICK can trigger another.
    serverSays(":srv 366 anna #lobby :End\r\n:ghost!h NICK :spook\r\n");
    EXPECT_EQ(sentByClient(), "NAMES #lobby\r\n");
    // Malformed modes change nothing and ask for nothing.
    serverSays(":srv 366 anna #lobby :End\r\n:op!h MODE #lobby +\r\n:op!h MODE #lobby\r\n");
    EXPECT_EQ(sentByClient(), "");
}

TEST_F(MainContextTest, KillWithBanTimeStoresItAndShowsTheUtcTime)
{
    connectAndLogIn();
    serverSays(":srv KILL anna :anna 86400\r\n");
    ASSERT_EQ(ui.boxes.size(), 1u);
    std::tm broken{};
    const std::time_t when = 86400;
    // The expected text formats the same time in UTC with the locale's %c format.
    gmtime_r(&when, &broken);
    char expected[81];
    std::strftime(expected, sizeof expected, "KILLED.  Try again after %c UTC.", &broken);
    EXPECT_EQ(ui.boxes[0].text, expected);
    EXPECT_EQ(ui.boxes[0].caption, "Fatal Error");
    EXPECT_EQ(ui.boxes[0].icon, MessageIcon::Stop);
    // A KILL ends the run with exit code -1, not the 1 used for fatal refusals.
    EXPECT_EQ(loop.exitCode(), -1);
    EXPECT_TRUE(loop.quitRequested());

    RegistryKey key;
    std::string stored;
    ASSERT_TRUE(key.open(RegistryRoot::ClassesRoot, "Tavlo\\bt", true));
    // The ban time is stored as text in the key's default value.
    ASSERT_TRUE(key.readText("", stored));
    EXPECT_EQ(stored, "86400");
}

TEST_F(MainContextTest, KillWithoutNumberStoresZero)
{
    connectAndLogIn();
    // No number after the nickname stores 0, and the box shows no time.
    serverSays(":srv KILL anna :anna flooding\r\n");
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_EQ(ui.boxes[0].text, "KILLED.");
    RegistryKey key;
    std::string stored;
    ASSERT_TRUE(key.open(RegistryRoot::ClassesRoot, "Tavlo\\bt", true));
    ASSERT_TRUE(key.readText("", stored));
    EXPECT_EQ(stored, "0");
}

TEST_F(MainContextTest, LinesWaitWhileDispatchIsSuspended)
{
    connectAndLogIn();
    LinesHold& hold = context->linesHold();
    // Holds nest: lines are released only when every hold has been released.
    hold.hold();
    hold.hold();
    serverSays(":bob!h PRIVMSG #lobby :one\r\n:bob!h PRIVMSG #lobby :two\r\n");
    EXPECT_EQ(displayText(), "");
    // A hold inside a hold does not let the lines through when it ends.
    hold.release();
    loop.runUntilIdle();
    EXPECT_EQ(displayText(), "");
    hold.release();
    loop.runUntilIdle();
    EXPECT_EQ(displayText(), "bob        : one\nbob        : two\n");
}

TEST_F(MainContextTest, AnnouncedAddressGoesToTheClipboard)
{
    connectAndLogIn();
    serverSays(":bob!h PRIVMSG #lobby :I am hosting a game, my IP address is 192.168.100.200:99 ok\r\n");
    // The address following the phrase is copied without its port.
    EXPECT_EQ(ui.clipboard, "192.168.100.200");
    serverSays(":bob!h PRIVMSG #lobby :I am hosting a game, my IP address is\r\n");
    // The phrase without an address leaves the clipboard empty.
    EXPECT_EQ(ui.clipboard, "");
    serverSays(":bob!h PRIVMSG #lobby :no address here 10.0.0.1\r\n");
    // An address without the phrase is not copied.
    EXPECT_EQ(ui.clipboard, "");
}

TEST_F(MainContextTest, ServerClosingLineEndsTheSession)
{
    connectAndLogIn();
    enterChannel("#lobby");
    // The PRIVMSG after the closing line in the same batch is never shown.
    serverSays("ERROR :Closing Link: anna[h] (Quit: bye)\r\n:bob!h PRIVMSG #lobby :late\r\n");
    EXPECT_EQ(context->session().connection(), nullptr);
    EXPECT_FALSE(context->session().connected());
    EXPECT_FALSE(context->channel().inChannel());
    EXPECT_EQ(context->messages().statusText(), "Not connected.");
    EXPECT_EQ(displayText(), "");
    EXPECT_FALSE(loop.timerActive(kListRefreshTimer));
}

TEST_F(MainContextTest, NoStoredNicknameOffersTheAccountProgram)
{
    dialogs.registerNowAnswers.push_back(false);
    // This first idle pass runs the start-up check that the other tests skip; the answer false
    // goes on loading.
    loop.runUntilIdle();
    EXPECT_EQ(dialogs.registerNowRuns, 1);
    EXPECT_TRUE(ui.boxes.empty());
    EXPECT_FALSE(loop.quitRequested());
    // "Continue loading" connects, which asks for the nickname first.
    EXPECT_EQ(dialogs.runs, 1);
    // The check runs once only.
    loop.post(kPauseMessage);
    loop.runUntilIdle();
    EXPECT_EQ(dialogs.registerNowRuns, 1);
}

TEST_F(MainContextTest, StoredNicknameConnectsWithoutTheOffer)
{
    RegistryKey key;
    ASSERT_TRUE(key.create(RegistryRoot::ClassesRoot, "Tavlo\\Nick2\\Nick", "", 0));
    // A nickname stored at this key stops the offer, so loading connects at once.
    ASSERT_TRUE(key.writeText("", "anna"));
    loop.runUntilIdle();
    EXPECT_TRUE(ui.boxes.empty());
    EXPECT_EQ(dialogs.registerNowRuns, 0);
    EXPECT_EQ(dialogs.runs, 1);
}

TEST_F(MainContextTest, AccountProgramStartsFromTheInstallationFolderAndQuits)
{
    const std::string program = path("register");
    // A program that exits 0 at the fixture's "register" path is started, and the client quits
    // with code 0 without connecting.
    writeFile(program, "#!/bin/sh\nexit 0\n");
    ASSERT_EQ(::chmod(program.c_str(), 0755), 0);
    dialogs.registerNowAnswers.push_back(true);
    loop.runUntilIdle();
    EXPECT_TRUE(loop.quitRequested());
    EXPECT_EQ(loop.exitCode(), 0);
    EXPECT_EQ(dialogs.runs, 0);
}

TEST_F(MainContextTest, AccountProgramThatCannotStartGoesOnLoading)
{
    // No program exists at that path, so starting fails and loading goes on to connect.
    dialogs.registerNowAnswers.push_back(true);
    loop.runUntilIdle();
    EXPECT_FALSE(loop.quitRequested());
    EXPECT_EQ(dialogs.runs, 1);
}

TEST_F(MainContextTest, BroadcastPlaysItsSoundInTheChosenWidth)
{
    // Depth 0 picks the 8-bit file name.
    preferences.soundDepth = 0;
    connectAndLogIn();
    serverSays(":op!h PRIVMSG $* :hello all\r\n");
    ASSERT_FALSE(ui.sounds.empty());
    EXPECT_EQ(ui.sounds.back(), "bcast8.wav");
    // With sounds off, the next broadcast plays nothing.
    preferences.sounds = false;
    const std::size_t played = ui.sounds.size();
    serverSays(":op!h PRIVMSG $* :again\r\n");
    EXPECT_EQ(ui.sounds.size(), played);
}

}  // namespace
}  // namespace tavlo::test

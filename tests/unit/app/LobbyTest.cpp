/*
 * Tests the game lobbies through a full main context. Server lines go in through serverSays, the
 * client's replies come out through sentByClient, and ScriptedDialogs answers the creation and
 * join dialogs. Joiners get a panel only from the server's echo of their own JOINGAME. The host's
 * GAMEOPT lines update that panel, and STARTG stores the panel's full option string in preferences
 * for the next lobby. Hosting checks versions, runs the creation dialog, and then sends JOINGAME
 * and TOPIC for a channel named after the nickname.
 */
#include "MainContextFixture.h"

#include "app/common/AppMessages.h"
#include "app/menu/MainMenu.h"
#include "chatui/CreateGameDialog.h"
#include "lobby/larkspur/LarkspurCreateDialog.h"
#include "settings/RegistryKey.h"
#include "update/ProductRecord.h"

#include <gtest/gtest.h>

namespace tavlo::test {
namespace {

class LobbyTest : public MainContextTest {
protected:
    // In #duel as a joiner, with `host` as the channel's operator.
    void joinDuel()
    {
        connectAndLogIn();
        enterGameChannel("#duel");
        // The names reply marks `host` as operator with '@', which is what lets its GAMEOPT lines
        // count below.
        serverSays(":srv 353 anna = #duel :@host anna\r\n:srv 366 anna #duel :End\r\n");
        // Discards what the join sent, so tests start from an empty record.
        sentByClient();
    }

    // Ready to host: the client's own version was checked at the login.
    void readyToHost(bool gameChecked)
    {
        connectAndLogIn();
        // Hosting also requires the client's own version to be confirmed, as the last hosting test
        // shows.
        context->products().find(ProductSku::Tavlo)->versionConfirmed = true;
        // With `gameChecked` false, hosting sends a version check first instead of opening the
        // creation dialog.
        installGame(ProductSku::Ironvale, gameChecked);
    }

    // The creation dialog takes `description` and OK.
    void createWith(const std::string& description)
    {
        // The description is captured by value because the lambda runs later, when hosting opens
        // the dialog.
        dialogs.createGame = [description](CreateGameDialog& dialog) {
            dialog.setDescription(description);
            return dialog.ok();
        };
    }
};

TEST_F(LobbyTest, OwnJoinOpensTheJoinerPanelWhichSendsItsFullString)
{
    connectAndLogIn();
    installGame(ProductSku::Ironvale, true);
    // A channel listing that names #duel with game data, so entering it below is treated as
    // entering a game channel.
    serverSays(":srv 321 anna Channel :x\r\n:srv 325 anna #duel 1 0 1020 0 :duel\r\n:srv 323 anna :End\r\n");
    enterChannel("#duel");
    // Entering the channel alone opens no panel; only the JOINGAME echo for the own nickname does.
    EXPECT_EQ(context->lobby().ironvaleJoin(), nullptr);
    serverSays(":anna!h JOINGAME 2 2 1020 0 0 0 :#duel\r\n");
    ASSERT_NE(context->lobby().ironvaleJoin(), nullptr);
    EXPECT_TRUE(context->game().inGameChannel());
    const std::string sent = sentByClient();
    // On opening, the joiner at once announces its full option string to the channel.
    EXPECT_TRUE(sent.starts_with("gameopt #duel :")) << sent;
    EXPECT_NE(sent.find("SIDE="), std::string::npos) << sent;

    // Leaving closes the panel and clears the game-channel mark.
    command(CommandId::LeaveChannel);
    EXPECT_EQ(context->lobby().ironvaleJoin(), nullptr);
    EXPECT_FALSE(context->game().inGameChannel());
}

TEST_F(LobbyTest, HostsOptionsReachTheJoinerButAnotherJoinersDoNot)
{
    joinDuel();
    serverSays(":host!h GAMEOPT #duel :TLVL=7 \r\n");
    const IronvaleJoinPanel* panel = context->lobby().ironvaleJoin();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->valueText(IronvaleValue::TechLevel), "7");
    // The second user joins without operator status, so its TLVL value is ignored and the panel
    // keeps 7.
    serverSays(":bob!h JOIN :#duel\r\n:bob!h GAMEOPT #duel :TLVL=3 \r\n");
    EXPECT_EQ(panel->valueText(IronvaleValue::TechLevel), "7");
}

TEST_F(LobbyTest, GameStartKeepsTheStringAndTheNextLobbyGetsItBack)
{
    joinDuel();
    IronvaleJoinPanel* panel = context->lobby().ironvaleJoin();
    ASSERT_NE(panel, nullptr);
    // Changing the side changes the full string; the resend it causes is dropped at the next step.
    panel->pressSide(1);
    const std::string full = panel->fullOptionString();
    sentByClient();
    // STARTG stores the string under the product in preferences and disables the panel's controls,
    // without sending anything.
    serverSays(":srv STARTG #duel :10.0.0.7 host anna\r\n");
    EXPECT_EQ(context->game().preferences().clientString(ProductSku::Ironvale), full);
    EXPECT_FALSE(panel->controlsEnabled());
    EXPECT_EQ(sentByClient(), "") << "nothing is launched yet";

    command(CommandId::LeaveChannel);
    enterChannel("#duel");
    serverSays(":anna!h JOINGAME 2 2 1020 0 0 0 :#duel\r\n");
    ASSERT_NE(context->lobby().ironvaleJoin(), nullptr);
    // The new panel starts from the stored string, so the side chosen before the game is restored.
    EXPECT_EQ(context->lobby().ironvaleJoin()->side(), 1);
}

TEST_F(LobbyTest, HostingChecksTheVersionThenCreatesTheChannelAsItsHost)
{
    readyToHost(false);
    ASSERT_TRUE(context->menuCommand(CommandId::HostIronvale).enabled);
    command(CommandId::HostIronvale);
    // 65541 is the version that installGame stores, (1 << 16) | 5.
    EXPECT_EQ(sentByClient(), "verchk 1020 65541\r\n");
    EXPECT_TRUE(context->game().inGameChannel()) << "marked while the check is pending";
    EXPECT_FALSE(context->menuCommand(CommandId::HostIronvale).enabled);
    EXPECT_EQ(dialogs.createGameRuns, 0);

    // The dialog's answer is set only now, so the earlier check proves no dialog ran before the
    // server replied.
    createWith("Friendly duel");
    // The server's reply to the check is what runs the creation dialog.
    serverSays(":srv 379 anna 127.0.0.1 IRONVALE iv.rtp 1.5 1020 NONE\r\n");
    EXPECT_EQ(dialogs.createGameRuns, 1);
    // The channel name is the nickname followed by "'s_game", and the dialog's description becomes
    // the topic.
    EXPECT_EQ(sentByClient(), "JOINGAME #anna's_game 2 2 1020 0 1 0\r\nTOPIC #anna's_game :Friendly duel\r\n");
    EXPECT_TRUE(context->channel().inChannel());
    EXPECT_TRUE(context->channel().iAmOperator());
    EXPECT_EQ(context->session().currentChannel(), "#anna's_game");
    ASSERT_NE(context->lobby().ironvaleHost(), nullptr);
    EXPECT_EQ(context->game().savedGame().description, "Friendly duel");
    EXPECT_EQ(context->game().savedGame().gameType, ProductSku::Ironvale);
    EXPECT_NE(displayText().find("You have joined the anna's_game channel."), std::string::npos);

    // The server's echo of the join opens no joiner panel over the host's.
    serverSays(":anna!h JOINGAME 2 2 1020 0 1 0 :#anna's_game\r\n:srv 353 anna = #anna's_game :@anna\r\n"
               ":srv 366 anna #anna's_game :End\r\n");
    EXPECT_EQ(context->lobby().ironvaleJoin(), nullptr);
    EXPECT_TRUE(context->channel().iAmOperator());
    sentByClient();

    // A newcomer gets the host's full string addressed to it.
    serverSays(":bob!h JOINGAME 2 2 1020 0 1 0 :#anna's_game\r\n");
    const std::string sent = sentByClient();
    // A newcomer's join makes the host send its full string addressed to that newcomer's nickname.
    EXPECT_TRUE(sent.starts_with("gameopt bob :")) << sent;
}

TEST_F(LobbyTest, CancelledCreationTakesTheMarkBackAndSendsNothing)
{
    // The game is already confirmed, so the dialog opens at once; `createGame` is unset, so it is
    // cancelled.
    readyToHost(true);
    command(CommandId::HostIronvale);
    EXPECT_EQ(dialogs.createGameRuns, 1);
    EXPECT_EQ(sentByClient(), "");
    EXPECT_FALSE(context->game().inGameChannel());
    EXPECT_EQ(context->lobby().ironvaleHost(), nullptr);
    EXPECT_TRUE(context->menuCommand(CommandId::HostIronvale).enabled);
}

TEST_F(LobbyTest, HostingNeedsTheClientsOwnCheckAndAGameNotInstalledDoesNothing)
{
    connectAndLogIn();
    installGame(ProductSku::Ironvale, true);
    // The game's own check passed, but the client's did not, so hosting stays disabled.
    EXPECT_FALSE(context->menuCommand(CommandId::HostIronvale).enabled) << "client version not checked";
    context->products().find(ProductSku::Tavlo)->versionConfirmed = true;
    EXPECT_TRUE(context->menuCommand(CommandId::HostIronvale).enabled);

    // Duskfall was never installed: hosting it opens no dialog, shows no box and leaves no mark.
    context->game().hostGame(ProductSku::Duskfall);
    EXPECT_EQ(dialogs.createGameRuns, 0);
    EXPECT_TRUE(ui.boxes.empty());
    EXPECT_FALSE(context->game().inGameChannel());
}

TEST_F(LobbyTest, SessionEndClosesTheHostsLobby)
{
    readyToHost(true);
    createWith("");
    command(CommandId::HostIronvale);
    ASSERT_NE(context->lobby().ironvaleHost(), nullptr);
    // A closing ERROR line ends the session, and with it the host's lobby.
    serverSays("ERROR :Closing Link: anna[h] (Quit: bye)\r\n");
    EXPECT_FALSE(context->lobby().open());
    EXPECT_FALSE(context->game().inGameChannel());
}

}  // namespace
}  // namespace tavlo::test

namespace tavlo::test {
namespace {

class OtherGamesLobbyTest : public LobbyTest {
protected:
    // Duskfall installed with its product key; `farhold`: its expansion too.
    void installDuskfall(bool farhold)
    {
        // The product record is pointed at this key below; FarholdInstalled is the flag the host
        // side reads for the expansion.
        const char* keyPath = "SOFTWARE\\Quorvane\\Duskfall";
        RegistryKey key;
        ASSERT_TRUE(key.create(RegistryRoot::LocalMachine, keyPath, "", 0));
        ASSERT_TRUE(key.writeInt("FarholdInstalled", farhold ? 1 : 0));
        // The record must be added before find() can return it for the registry path assignment.
        installGame(ProductSku::Duskfall, true);
        context->products().find(ProductSku::Duskfall)->registryKey = keyPath;
    }
};

TEST_F(OtherGamesLobbyTest, DuskfallJoinerTakesTheHostsScenarioAndKeepsItsStringAtTheStart)
{
    connectAndLogIn();
    installDuskfall(false);
    serverSays(":srv 321 anna Channel :x\r\n:srv 325 anna #skirmish 1 0 1008 0 :x\r\n:srv 323 anna :End\r\n");
    enterChannel("#skirmish");
    serverSays(":anna!h JOINGAME 2 2 1008 0 0 0 :#skirmish\r\n:srv 353 anna = #skirmish :@host anna\r\n"
               ":srv 366 anna #skirmish :End\r\n");
    DuskfallJoinPanel* panel = context->lobby().duskfallJoin();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(sentByClient().starts_with("gameopt #skirmish :"));
    serverSays(":host!h GAMEOPT #skirmish :SCEN='Ashen Ford' \r\n");
    // The host's quoted SCEN value reaches the panel without its quotes.
    EXPECT_EQ(panel->scenarioText(), "Ashen Ford");
    serverSays(":srv STARTG #skirmish :10.0.0.7 host anna\r\n");
    EXPECT_EQ(context->game().preferences().clientString(ProductSku::Duskfall), panel->fullOptionString());
    EXPECT_FALSE(panel->controlsEnabled());
}

TEST_F(OtherGamesLobbyTest, DuskfallHostsStartStopsTheChatControlsUntilTheChannelIsLeft)
{
    readyToHost(true);
    installDuskfall(true);
    createWith("");
    command(CommandId::HostDuskfall);
    DuskfallHostPanel* panel = context->lobby().duskfallHost();
    ASSERT_NE(panel, nullptr);
    // An empty box list means the product key was found under the registry path.
    EXPECT_TRUE(ui.boxes.empty()) << "the product key is found";
    serverSays(":anna!h JOINGAME 2 2 1008 0 1 0 :#anna's_game\r\n:bob!h JOINGAME 2 2 1008 0 1 0 :#anna's_game\r\n"
               ":srv 353 anna = #anna's_game :@anna bob\r\n:srv 366 anna #anna's_game :End\r\n");
    // After the host's echo and a second player's join with the names list, Start is required to
    // be enabled.
    ASSERT_TRUE(panel->startEnabled());
    sentByClient();
    panel->pressStart();
    EXPECT_NE(sentByClient().find("STARTG #anna's_game"), std::string::npos);
    // Chat controls stay disabled from the host's start until the channel is left.
    EXPECT_FALSE(context->chrome().chatControlsEnabled());
    command(CommandId::LeaveChannel);
    EXPECT_TRUE(context->chrome().chatControlsEnabled());
}

TEST_F(OtherGamesLobbyTest, BoardGameHostAsksForItsFurtherPlayersOnceTheServerConfirms)
{
    readyToHost(true);
    installGame(ProductSku::Larkspur, true);
    dialogs.larkspurCreate = [](LarkspurCreateDialog& dialog) {
        dialog.setSitePlayers(2);
        dialog.setTopic("cards and tokens");
        return true;
    };
    command(CommandId::HostLarkspur);
    EXPECT_EQ(sentByClient(), "JOINGAME #anna's_game 2 6 1001 1 2 0\r\nTOPIC #anna's_game :cards and tokens\r\n");
    ASSERT_NE(context->lobby().larkspurHost(), nullptr);

    // The server tells how many further players sit here; each is asked for by name.
    dialogs.sitePlayerNames = {"annex"};
    serverSays(":anna!h JOINGAME 2 6 1001 1 1 0 :#anna's_game\r\n");
    const UserEntry* own = context->users().find("anna");
    ASSERT_NE(own, nullptr);
    ASSERT_NE(own->extras, nullptr);
    ASSERT_EQ(own->extras->subEntries.size(), 1u);
    EXPECT_EQ(own->extras->subEntries[0]->name, "annex");
}

TEST_F(OtherGamesLobbyTest, LoneBoardGameJoinerIsAskedForNoFurtherPlayerAndAsksTheHostIn)
{
    connectAndLogIn();
    installGame(ProductSku::Larkspur, true);
    serverSays(":srv 321 anna Channel :x\r\n:srv 325 anna #table 1 0 1001 0 :x\r\n:srv 323 anna :End\r\n");
    dialogs.players = 1;
    // The answer to the text prompt for the channel name.
    ui.textAnswers = {"table"};
    command(CommandId::JoinChannel);
    EXPECT_EQ(dialogs.joinDialogRuns, 1);
    EXPECT_EQ(sentByClient(), "JOINGAME #table 1\r\n");
    serverSays(":anna!h JOINGAME 2 6 1001 1 0 0 :#table\r\n:srv 353 anna = #table :@host anna\r\n"
               ":srv 366 anna #table :End\r\n");
    ASSERT_NE(context->lobby().larkspurJoin(), nullptr);
    EXPECT_TRUE(dialogs.sitePlayerNames.empty());
    EXPECT_NE(sentByClient().find("mRTJ"), std::string::npos);
}

}  // namespace
}  // namespace tavlo::test

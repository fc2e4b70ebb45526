#include "CliChatFixture.h"

#include <gtest/gtest.h>

namespace tavlo::test {
namespace {

// Ironvale installed in the client's own folder, its version current for the server. The
// clients wait for the answers of their dialogs.
class CliLobbyTest : public CliChatTest {
protected:
    CliProcess& player(const std::string& nick)
    {
        const std::string game = path(nick) + "/Ironvale";
        std::filesystem::create_directories(game);
        CliProcess& process = launch(nick, true, {},
                                     "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Quorvane\\Ironvale]\n"
                                     "\"Name\"=\"Ironvale\"\n\"SKU\"=dword:000003fc\n\"Version\"=dword:00010000\n"
                                     "\"InstallPath\"=\"" + game + "/ironvale\"\n\n");
        expect(process, "status: Connected.");
        // The channel list follows the answer to the client's own version check.
        expect(process, "counters: users");
        return process;
    }

    // The host creates its game channel through the creation dialog.
    CliProcess& host(const std::string& nick)
    {
        CliProcess& process = player(nick);
        process.send("/host ironvale");
        expect(process, "dialog Create a game: Ironvale: name " + nick + "'s_game");
        process.send("description friendly duel");
        process.send("ok");
        expect(process, "title: Quorvane Chat - Current channel is " + nick + "'s_game");
        expect(process, "lobby host: ");
        return process;
    }

    CliProcess& joiner(const std::string& nick, const std::string& channel)
    {
        CliProcess& process = player(nick);
        process.send("/join " + channel);
        expect(process, "lobby joiner: ");
        return process;
    }
};

TEST_F(CliLobbyTest, HostAndJoinerSeeEachOthersChangesAndAThirdPlayerIsRefused)
{
    CliProcess& anna = host("anna");
    CliProcess& bob = joiner("bob", "anna's_game");
    expect(anna, "start on");

    // The host's values reach the joiner, as confirmed with Enter and as a slider is released;
    // a slider being dragged sends nothing.
    anna.send("/lobby type tech 7");
    anna.send("/lobby enter tech");
    expect(bob, "tech 7");
    anna.send("/lobby drag units 4");
    anna.send("/lobby release units 9");
    expect(bob, "units 9");
    EXPECT_EQ(bob.transcript().find("units 4 "), std::string::npos) << bob.transcript();
    anna.send("/lobby toggle crates");
    expect(anna, "crates 1");
    expect(bob, "crates 1");

    // The joiner's side reaches the host's user list; the host's colour is refused to it.
    bob.send("/lobby side 1");
    expect(bob, "lobby joiner: side 1");
    bob.send("/lobby colour 0");
    expect(bob, "box Error: That is the host's color!");
    bob.send("");
    bob.send("/lobby colour 3");
    expect(bob, "colour 3");

    // A joiner's controls are its side and colour only.
    bob.send("/lobby toggle crates");
    expect(bob, "error: a joiner chooses only");

    // An Ironvale channel takes two players.
    CliProcess& carl = player("carl");
    carl.send("/join anna's_game");
    expect(carl, "box Error: Sorry, that channel is full!");
    carl.send("");
    carl.send("/show lobby");
    expect(carl, "lobby: none");
}

TEST_F(CliLobbyTest, LeavingTheGameChannelClosesTheLobby)
{
    CliProcess& anna = host("anna");
    CliProcess& bob = joiner("bob", "anna's_game");
    bob.send("/leave");
    expect(bob, "lobby: none");
    bob.send("/show lobby");
    expect(bob, "lobby: none");
    anna.send("/show lobby");
    expect(anna, "lobby host: ");
}

}  // namespace
}  // namespace tavlo::test

namespace tavlo::test {
namespace {

class CliDuskfallTest : public CliChatTest {
protected:
    CliProcess& player(const std::string& nick)
    {
        const std::string game = path(nick) + "/Duskfall";
        std::filesystem::create_directories(game);
        CliProcess& process = launch(nick, true, {},
                                     "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Quorvane\\Duskfall]\n"
                                     "\"Name\"=\"Duskfall\"\n\"SKU\"=dword:000003f0\n\"Version\"=dword:00010000\n"
                                     "\"InstallPath\"=\"" + game + "/duskfall\"\n\"FarholdInstalled\"=dword:00000000\n\n");
        expect(process, "status: Connected.");
        expect(process, "counters: users");
        return process;
    }
};

TEST_F(CliDuskfallTest, HostsScenarioAndSwitchesReachTheJoiner)
{
    CliProcess& anna = player("anna");
    anna.send("/host duskfall");
    expect(anna, "dialog Create a game: Duskfall: name anna's_game");
    anna.send("ok");
    expect(anna, "lobby host: ");
    CliProcess& bob = player("bob");
    bob.send("/join anna's_game");
    expect(bob, "lobby joiner: ");
    expect(anna, "start on");

    anna.send("/lobby scenario 2");
    const std::string hostLine = expect(anna, "scenario 2 (");
    const std::size_t open = hostLine.find("scenario 2 (") + 12;
    const std::string scenario = hostLine.substr(open, hostLine.find(')', open) - open);
    ASSERT_FALSE(scenario.empty()) << hostLine;
    expect(bob, "scenario (" + scenario + ")");
    anna.send("/lobby toggle shroud");
    expect(bob, "shroud 1");

    // The start freezes the host's panel and stops the chat controls.
    anna.send("/lobby start");
    expect(anna, "chat controls: off");
}

}  // namespace
}  // namespace tavlo::test

namespace tavlo::test {
namespace {

class CliLarkspurTest : public CliChatTest {
protected:
    CliProcess& player(const std::string& nick)
    {
        const std::string game = path(nick) + "/Larkspur";
        std::filesystem::create_directories(game);
        CliProcess& process = launch(nick, true, {},
                                     "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Quorvane\\Larkspur]\n"
                                     "\"Name\"=\"Larkspur\"\n\"SKU\"=dword:000003e9\n\"Version\"=dword:00010000\n"
                                     "\"InstallPath\"=\"" + game + "/larkspur\"\n\n");
        expect(process, "status: Connected.");
        expect(process, "counters: users");
        return process;
    }

    CliProcess& joiner(const std::string& nick)
    {
        CliProcess& process = player(nick);
        process.send("/join anna's_game");
        expect(process, "dialog Join Larkspur game channel: players 1");
        process.send("ok");
        expect(process, "host asked on");
        return process;
    }
};

TEST_F(CliLarkspurTest, HandshakeTokensAndTheStartRule)
{
    CliProcess& anna = player("anna");
    anna.send("/host larkspur");
    expect(anna, "dialog Create a Larkspur game channel: name anna's_game");
    anna.send("create");
    expect(anna, "lobby host: ");

    // Lone players: nobody is asked for a further player at their computer.
    CliProcess& bob = joiner("bob");
    CliProcess& carl = joiner("carl");
    EXPECT_EQ(bob.transcript().find("Set Larkspur player info"), std::string::npos) << bob.transcript();

    // Without tokens the host cannot start.
    anna.send("/lobby start");
    expect(anna, "box ");
    anna.send("");

    // A token for bob; the same token asked by carl afterwards is refused to him.
    bob.send("/select bob");
    bob.send("/lobby token 2");
    expect(anna, "bob=2");
    expect(bob, "bob=2");
    expect(carl, "bob=2");
    carl.send("/select carl");
    carl.send("/lobby token 2");
    carl.send("/lobby token 4");
    expect(anna, "carl=4");
    const std::string annaLine = expect(carl, "carl=4");
    EXPECT_NE(annaLine.find("bob=2"), std::string::npos) << annaLine;
}

TEST_F(CliLarkspurTest, FurtherPlayerOfASiteJoinsWithItAndTakesATokenOfItsOwn)
{
    CliProcess& anna = player("anna");
    anna.send("/host larkspur");
    expect(anna, "dialog Create a Larkspur game channel");
    anna.send("create");
    expect(anna, "lobby host: ");

    CliProcess& bob = player("bob");
    bob.send("/join anna's_game");
    expect(bob, "dialog Join Larkspur game channel: players 1");
    bob.send("players 2");
    bob.send("ok");
    expect(bob, "dialog Set Larkspur player info: player 1 of 1");
    bob.send("name Pip");
    bob.send("next");
    expect(bob, "host asked on");
    expect(anna, "Pip=-");

    bob.send("/select Pip");
    bob.send("/lobby token 6");
    expect(anna, "Pip=6");
    expect(bob, "Pip=6");
    // Bob's other player holds none yet: the host still cannot start.
    anna.send("/lobby start");
    expect(anna, "box ");
}

}  // namespace
}  // namespace tavlo::test

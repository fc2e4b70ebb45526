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

/*
 * Drives the server's console through ChatdServer::command and answers, while anna and bob, both
 * in #Lobby, see what the console does to them. The tests cover kills with and without a ban,
 * broadcasts, kicks, raw lines, the user list and the error replies. A separate fixture checks the
 * second port, which sends a caller bytes about its own address and then closes.
 */
#include "ChatdFixture.h"

#include <ctime>
#include <gmock/gmock.h>

namespace chatd::test {
namespace {

using ::testing::ElementsAre;

class ConsoleTest : public ChatdFixture {
protected:
    void SetUp() override
    {
        ChatdFixture::SetUp();
        startServer();
        anna = server.loggedIn("anna");
        bob = server.loggedIn("bob");
        ASSERT_TRUE(anna && bob);
        anna->send("JOIN #Lobby");
        anna->drain();
        bob->send("JOIN #Lobby");
        bob->drain();
        anna->drain();
    }

    std::unique_ptr<RawClient> anna, bob;
};

TEST_F(ConsoleTest, KillWithBanTimeTellsTheClientWhenToComeBack)
{
    // before and after bracket the command. The ban end in the KILL line comes from the server's
    // clock, so it must fall between before+3600 and after+3600.
    std::time_t before = std::time(nullptr);
    server.command("kill anna 3600 too much shouting");
    EXPECT_THAT(server.answers(), ElementsAre("ok killed anna"));
    std::time_t after = std::time(nullptr);

    EXPECT_EQ(anna->readLine(), ":tavlo.local NOTICE anna :too much shouting");
    // The KILL line ends with the end of the ban as a count of seconds, read back with stoll.
    std::string kill = anna->readLine().value_or("");
    const std::string head = ":tavlo.local KILL anna :tavlo.local ";
    ASSERT_EQ(kill.substr(0, head.size()), head);
    long long until = std::stoll(kill.substr(head.size()));
    EXPECT_GE(until, before + 3600);
    EXPECT_LE(until, after + 3600);
    EXPECT_TRUE(anna->waitForClose());
    EXPECT_THAT(bob->drain(), ElementsAre(":anna!anna@127.0.0.1 QUIT :Killed (too much shouting)"));

    auto again = server.connect();
    ASSERT_TRUE(again);
    // The banned nick is refused at login with a closing ERROR instead of the welcome.
    again->login("anna", "abcaaaaa", false);
    EXPECT_EQ(again->waitFor("ERROR"), "ERROR :Closing Link: anna[127.0.0.1] (Banned)");
}

TEST_F(ConsoleTest, KillWithoutBanLetsTheUserBackIn)
{
    server.command("kill anna 0");
    EXPECT_THAT(server.answers(), ElementsAre("ok killed anna"));
    // A ban time of 0 is sent as 0 and sets no ban, so the same nick can log in again.
    EXPECT_EQ(anna->readLine(), ":tavlo.local KILL anna :tavlo.local 0");
    EXPECT_TRUE(server.loggedIn("anna"));
}

TEST_F(ConsoleTest, BroadcastKickRawAndUsers)
{
    server.command("broadcast Restart in five minutes");
    EXPECT_THAT(server.answers(), ElementsAre("ok broadcast to 2 users"));
    EXPECT_THAT(anna->drain(), ElementsAre(":tavlo.local PRIVMSG $tavlo.local :Restart in five minutes"));

    server.command("kick bob #lobby");
    // The channel name is matched regardless of case and answered in its stored spelling.
    EXPECT_THAT(server.answers(), ElementsAre("ok kicked bob from #Lobby"));
    EXPECT_THAT(anna->drain(), ElementsAre(":tavlo.local KICK #Lobby bob :Removed by an operator"));

    server.command("raw bob :tavlo.local 377 bob :Maintenance tonight");
    EXPECT_THAT(server.answers(), ElementsAre("ok sent to bob"));
    // bob was not drained before this, so his list holds all three lines in order; raw delivers
    // its line exactly as given.
    EXPECT_THAT(bob->drain(), ElementsAre(":tavlo.local PRIVMSG $tavlo.local :Restart in five minutes",
                                          ":tavlo.local KICK #Lobby bob :Removed by an operator",
                                          ":tavlo.local 377 bob :Maintenance tonight"));

    server.command("users");
    // bob shows - because the kick took him off his only channel.
    EXPECT_THAT(server.answers(), ElementsAre("user anna 127.0.0.1 #Lobby online", "user bob 127.0.0.1 - online",
                                              "ok 2 users"));
    server.command("kill nobody 5");
    server.command("kill anna soon");
    server.command("dance");
    // Three commands were queued, and each answers call stops at the first error line, so the
    // replies are read one per call. soon is not a number, which gives the usage reply.
    EXPECT_THAT(server.answers(), ElementsAre("error no user nobody"));
    EXPECT_THAT(server.answers(), ElementsAre("error usage: kill NICK BANSECONDS [REASON]"));
    EXPECT_THAT(server.answers(), ElementsAre("error unknown command dance (try help)"));
}

TEST_F(ConsoleTest, EndOfConsoleInputKeepsServingAndSigtermStopsCleanly)
{
    // Closing the console ends the server's standard input; the login below shows the server keeps
    // serving.
    server.closeConsole();
    auto carl = server.loggedIn("carl");
    EXPECT_TRUE(carl);
    EXPECT_EQ(server.stop(), 0);
    EXPECT_EQ(anna->waitFor("ERROR"), "ERROR :Closing Link: anna[127.0.0.1] (Server shutting down)");
}

class AddressServiceTest : public ChatdFixture {};

TEST_F(AddressServiceTest, CallerLearnsItsOwnAddressInNetworkOrder)
{
    startServer();
    RawClient caller;
    ASSERT_TRUE(caller.connect(ChatdServer::kHost, server.addressPort(), "127.0.0.3"));
    // The expected string is built with an explicit length of four because it holds zero bytes,
    // which would cut short a conversion from a plain literal.
    EXPECT_EQ(caller.readToClose(), std::string("\x7f\x00\x00\x03", 4));
}

}  // namespace
}  // namespace chatd::test

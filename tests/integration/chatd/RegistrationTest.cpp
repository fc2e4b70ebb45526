#include "ChatdFixture.h"

#include <gmock/gmock.h>

namespace chatd::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class RegistrationTest : public ChatdFixture {};

// "ERROR :Closing" or ":tavlo.local 433": enough to find the refusal among other lines.
std::string firstTwoWords(const std::string& line)
{
    return line.substr(0, line.find(' ', line.find(' ') + 1));
}

TEST_F(RegistrationTest, LoginIsWelcomedWithTheMessageOfTheDay)
{
    startServer("[motd]\nline = First line\nline =\n");
    auto client = server.connect();
    ASSERT_TRUE(client);
    client->login("anna", "abcaaaaa", false);
    EXPECT_EQ(client->readLine(), ":tavlo.local 001 anna :Welcome to the Tavlo chat server, anna");
    EXPECT_EQ(client->readLine(), ":tavlo.local 375 anna :- tavlo.local Message of the day - ");
    EXPECT_EQ(client->readLine(), ":tavlo.local 372 anna :- First line");
    EXPECT_EQ(client->readLine(), ":tavlo.local 372 anna :- ");
    EXPECT_EQ(client->readLine(), ":tavlo.local 376 anna :End of /MOTD command.");
    EXPECT_THAT(client->drain(), IsEmpty());
}

// Each case: the config, an optional first user already logged in, the nick and encoded
// password of the login, and the line that refuses it.
struct Refusal {
    const char* name;
    const char* config;
    const char* firstUser;
    const char* nick;
    const char* serverPassword;
    const char* expected;
    bool closes;
};

class RefusalTest : public ChatdFixture, public ::testing::WithParamInterface<Refusal> {};

TEST_P(RefusalTest, LoginIsRefusedTheWayTheClientRecognises)
{
    const Refusal& refusal = GetParam();
    startServer(refusal.config);
    std::unique_ptr<RawClient> first;
    if (*refusal.firstUser) {
        first = server.loggedIn(refusal.firstUser);
        ASSERT_TRUE(first);
    }
    auto client = server.connect();
    ASSERT_TRUE(client);
    client->login(refusal.nick, "abcaaaaa", false, refusal.serverPassword);
    std::string expected = refusal.expected;
    EXPECT_EQ(client->waitFor(firstTwoWords(expected)), expected);
    if (refusal.closes)
        EXPECT_TRUE(client->waitForClose());
    else
        EXPECT_THAT(client->drain(), ::testing::Not(::testing::Contains(::testing::HasSubstr(" 376 "))));
}

INSTANTIATE_TEST_SUITE_P(
    Refusals, RefusalTest,
    ::testing::Values(
        Refusal{"BadServerPassword", "", "", "anna", "wrongsecret",
                "ERROR :Closing Link: *[127.0.0.1] (Bad password)", true},
        Refusal{"NickInUse", "", "anna", "Anna", "tavlochatpw", ":tavlo.local 433 * Anna :Nickname is already in use",
                false},
        Refusal{"Reserved", "[nicks]\nreserved = Admin\n", "", "admin", "tavlochatpw",
                ":tavlo.local 437 * admin :Nickname is reserved", false},
        Refusal{"Disabled", "[nicks]\ndisabled = Rowdy\n", "", "Rowdy", "tavlochatpw",
                ":tavlo.local 438 * Rowdy :Nickname is disabled", false},
        Refusal{"WrongAccountPassword", "[accounts]\nanna = secret\n", "", "anna", "tavlochatpw",
                ":tavlo.local 378 anna :Password incorrect for that nickname", false},
        Refusal{"BannedAccount", "[bans]\naccount = anna\n", "", "anna", "tavlochatpw",
                "ERROR :Closing Link: anna[127.0.0.1] (Banned)", true},
        Refusal{"KLined", "[bans]\naddress = 127.0.*\n", "", "anna", "tavlochatpw",
                "ERROR :Closing Link: *[127.0.0.1] (K-lined)", true},
        Refusal{"ServerFull", "[server]\nmax_connections = 1\n", "bob", "anna", "tavlochatpw",
                "ERROR :Closing Link: *[127.0.0.1] (No more connections)", true},
        Refusal{"MalformedNick", "", "", "9lives", "tavlochatpw", "ERROR :Closing Link: *[127.0.0.1] (BadNick)",
                true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RegistrationTest, RegisteredNicksLogInWithTheirPasswordPlainOrEncoded)
{
    startServer("[accounts]\nanna = abc\nbob = encoded:akgcacck\n");
    EXPECT_TRUE(server.loggedIn("anna", "abcaaaaa"));
    EXPECT_TRUE(server.loggedIn("bob", "akgcacck"));
}

TEST_F(RegistrationTest, RegisterCreatesAnAccountThatSurvivesARestart)
{
    startServer("[server]\naccounts_file = " + path("accounts.txt") + "\n");
    auto tool = server.connect();
    ASSERT_TRUE(tool);
    tool->send("REGISTER newbie :abc");
    EXPECT_EQ(tool->readLine(), ":tavlo.local 390 * newbie :Account registered");
    tool->send("REGISTER NEWBIE :other");
    EXPECT_EQ(tool->readLine(), ":tavlo.local 433 * NEWBIE :Nickname is already registered");
    tool->send("REGISTER 4you :abc");
    EXPECT_EQ(tool->readLine(), ":tavlo.local 432 * 4you :Erroneous nickname");

    server.stop();
    startServer("[server]\naccounts_file = " + path("accounts.txt") + "\n");
    auto wrong = server.connect();
    ASSERT_TRUE(wrong);
    wrong->login("newbie", "zzzzzzzz", false);
    EXPECT_EQ(wrong->waitFor(":tavlo.local 378"), ":tavlo.local 378 newbie :Password incorrect for that nickname");
    wrong->send("QUIT");
    EXPECT_TRUE(wrong->waitForClose());
    EXPECT_TRUE(server.loggedIn("newbie", "abcaaaaa"));
}

TEST_F(RegistrationTest, SilentClientIsPingedAndTimedOut)
{
    startServer("[server]\nping_interval = 1\n");
    auto quiet = server.loggedIn("quiet");
    auto lively = server.loggedIn("lively");
    ASSERT_TRUE(quiet && lively);
    EXPECT_EQ(lively->waitFor("PING"), "PING :tavlo.local");
    lively->send("PONG :tavlo.local");
    EXPECT_EQ(quiet->waitFor("PING"), "PING :tavlo.local");
    EXPECT_EQ(quiet->waitFor("ERROR"), "ERROR :Closing Link: quiet[127.0.0.1] (Ping timeout)");
    EXPECT_TRUE(quiet->waitForClose());
    // The one that answered is pinged again rather than dropped.
    EXPECT_EQ(lively->waitFor("PING"), "PING :tavlo.local");
}

TEST_F(RegistrationTest, FloodingClientIsDisconnected)
{
    startServer("[server]\nflood_lines = 5\nflood_seconds = 60\n");
    auto client = server.connect();
    ASSERT_TRUE(client);
    client->login("noisy", "abcaaaaa", false);
    std::string burst;
    for (int i = 0; i < 20; ++i)
        burst += "PRIVMSG noisy :spam\r\n";
    client->sendBytes(burst);
    EXPECT_EQ(client->waitFor("ERROR"), "ERROR :Closing Link: noisy[127.0.0.1] (Excess Flood)");
    EXPECT_TRUE(client->waitForClose());
}

TEST_F(RegistrationTest, OverlongLineIsDroppedAndTheConnectionGoesOn)
{
    startServer();
    auto client = server.loggedIn("anna");
    ASSERT_TRUE(client);
    client->sendBytes("PRIVMSG anna :" + std::string(600, 'x'));
    client->sendBytes(std::string(3000, 'y') + "\nPING :still\n");
    EXPECT_EQ(client->readLine(), ":tavlo.local 417 anna :Input line was too long");
    EXPECT_EQ(client->readLine(), ":tavlo.local PONG tavlo.local :still");
}

TEST_F(RegistrationTest, QuitIsAnsweredWithAClosingLine)
{
    startServer();
    auto client = server.loggedIn("anna");
    ASSERT_TRUE(client);
    client->send("QUIT");
    EXPECT_THAT(client->drain(), ElementsAre("ERROR :Closing Link: anna[127.0.0.1] (Quit)", "<no PONG>"));
}

}  // namespace
}  // namespace chatd::test

/*
 * Drives a running server through two logged-in raw clients and checks the exact lines each one
 * receives. It covers channel chat, operator control, listings, private messages, nick changes,
 * advert periods and refused commands. Every test sends commands and then drains each client, so
 * an expected list holds only what arrived since that client's last drain. Drains whose result is
 * not checked clear earlier chatter before the lines under test. SetUp starts the server with a
 * #Lobby section before both logins, so every test sees that channel's topic and advert period.
 */
#include "ChatdFixture.h"

#include <gmock/gmock.h>

namespace chatd::test {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class ChatTest : public ChatdFixture {
protected:
    void SetUp() override
    {
        ChatdFixture::SetUp();
        // The advert value 15 is what ADVERTR reports for #Lobby in the advertisement test.
        startServer("[channel #Lobby]\ntopic = Say hello\nadvert = 15\n");
        anna = server.loggedIn("anna");
        bob = server.loggedIn("bob");
        // A fatal assertion in SetUp stops the test before any body can use a null client.
        ASSERT_TRUE(anna && bob);
    }

    std::unique_ptr<RawClient> anna, bob;
};

TEST_F(ChatTest, TwoUsersTalkInAChannel)
{
    anna->send("JOIN #Lobby");
    EXPECT_THAT(anna->drain(), ElementsAre(":anna!anna@127.0.0.1 JOIN :#Lobby", ":tavlo.local 332 anna #Lobby :Say hello",
                                           ":tavlo.local 353 anna = #Lobby :anna",
                                           ":tavlo.local 366 anna #Lobby :End of /NAMES list."));
    // Joining as #lobby lands in the existing #Lobby, and every reply spells the channel the way
    // it was configured.
    bob->send("JOIN #lobby");
    EXPECT_THAT(bob->drain(), Contains(":tavlo.local 353 bob = #Lobby :anna bob"));
    EXPECT_THAT(anna->drain(), ElementsAre(":bob!bob@127.0.0.1 JOIN :#Lobby"));

    anna->send("PRIVMSG #Lobby :hello there");
    // The literal is split so the hex escape ends after 01; as a single literal, the letters A and
    // C that follow would be read as more hex digits.
    anna->send("PRIVMSG #Lobby :\x01" "ACTION waves\x01");
    EXPECT_THAT(anna->drain(), IsEmpty());  // no echo of one's own message
    EXPECT_THAT(bob->drain(), ElementsAre(":anna!anna@127.0.0.1 PRIVMSG #Lobby :hello there",
                                          ":anna!anna@127.0.0.1 PRIVMSG #Lobby :\x01" "ACTION waves\x01"));

    bob->send("PART #Lobby");
    EXPECT_THAT(bob->drain(), ElementsAre(":bob!bob@127.0.0.1 PART #Lobby"));
    EXPECT_THAT(anna->drain(), ElementsAre(":bob!bob@127.0.0.1 PART #Lobby"));
    bob->send("PRIVMSG #Lobby :hello?");
    // Once bob has parted, his message is refused with 404 instead of being dropped silently.
    EXPECT_THAT(bob->drain(), ElementsAre(":tavlo.local 404 bob #Lobby :Cannot send to channel"));

    bob->send("JOIN #Lobby");
    // Rejoining and draining both clients clears the join lines, so anna's QUIT is the only line
    // left for bob's check.
    bob->drain();
    anna->drain();
    anna->send("QUIT :bye");
    EXPECT_TRUE(anna->waitForClose());
    // The server puts Quit: in front of the reason when it relays a quit.
    EXPECT_THAT(bob->drain(), ElementsAre(":anna!anna@127.0.0.1 QUIT :Quit: bye"));
}

TEST_F(ChatTest, CreatorRunsTheChannelAndBansKeepPeopleOut)
{
    anna->send("JOIN #den");
    // The creator of a new channel is listed with @, as its operator.
    EXPECT_EQ(anna->waitFor(":tavlo.local 353"), ":tavlo.local 353 anna = #den :@anna");
    bob->send("JOIN #den");
    bob->drain();
    anna->drain();

    bob->send("KICK #den anna");
    bob->send("mode #den +o bob");
    // Both refusals come back in the order the commands were sent, one 482 for each.
    EXPECT_THAT(bob->drain(), ElementsAre(":tavlo.local 482 bob #den :You're not channel operator",
                                          ":tavlo.local 482 bob #den :You're not channel operator"));

    anna->send("mode #den +o bob");
    EXPECT_THAT(anna->drain(), ElementsAre(":anna!anna@127.0.0.1 MODE #den +o bob"));
    EXPECT_THAT(bob->drain(), ElementsAre(":anna!anna@127.0.0.1 MODE #den +o bob"));
    anna->send("mode #den -o bob");
    anna->send("KICK #den bob");
    anna->send("mode #den +b bob");
    EXPECT_THAT(anna->drain(), ElementsAre(":anna!anna@127.0.0.1 MODE #den -o bob",
                                           ":anna!anna@127.0.0.1 KICK #den bob :anna",
                                           ":anna!anna@127.0.0.1 MODE #den +b bob"));
    // bob gets the de-op and his own kick but not the ban, because the kick already took him off
    // the channel; the kick reason defaults to the kicker's nick.
    EXPECT_THAT(bob->drain(), ElementsAre(":anna!anna@127.0.0.1 MODE #den -o bob", ":anna!anna@127.0.0.1 KICK #den bob :anna"));

    bob->send("JOIN #den");
    EXPECT_THAT(bob->drain(), ElementsAre(":tavlo.local 474 bob #den :Cannot join channel (+b)"));
    anna->send("TOPIC #den :Quiet please");
    EXPECT_THAT(anna->drain(), ElementsAre(":anna!anna@127.0.0.1 TOPIC #den :Quiet please"));
}

TEST_F(ChatTest, ChannelListAndNamesUseTheFormatsTheClientParses)
{
    anna->send("JOIN #Lobby");
    anna->send("JOINGAME #duel 2 2 1020 0 1 0");
    anna->send("TOPIC #duel :Ironvale 1v1");
    anna->drain();
    bob->send("LIST");
    bob->send("NAMES #Lobby");
    // Game channels are listed as 325 rows ahead of the ordinary 322 rows, between the 321 header
    // and the 323 end. bob can list channels and ask NAMES for #Lobby without being a member.
    EXPECT_THAT(bob->drain(), ElementsAre(":tavlo.local 321 bob Channel :Users  Name",
                                          ":tavlo.local 325 bob #duel 1 2 1020 0 :Ironvale 1v1",
                                          ":tavlo.local 322 bob #Lobby 1 :Say hello", ":tavlo.local 323 bob :End of /LIST",
                                          ":tavlo.local 353 bob = #Lobby :anna",
                                          ":tavlo.local 366 bob #Lobby :End of /NAMES list."));
}

TEST_F(ChatTest, PrivateMessagesAddressesAndNickChangesReachTheRightPeople)
{
    auto carl = server.loggedIn("carl");
    ASSERT_TRUE(carl);
    // A comma list becomes one line per recipient, each naming that recipient as its target. An
    // unknown nick fails only for itself, with 401, and bob still gets the HOST line.
    anna->send("PRIVMSG bob,carl :psst");
    anna->send("HOST bob,nobody :10.1.2.3");
    EXPECT_THAT(anna->drain(), ElementsAre(":tavlo.local 401 anna nobody :No such nick/channel"));
    EXPECT_THAT(bob->drain(), ElementsAre(":anna!anna@127.0.0.1 PRIVMSG bob :psst", ":anna!anna@127.0.0.1 HOST bob :10.1.2.3"));
    EXPECT_THAT(carl->drain(), ElementsAre(":anna!anna@127.0.0.1 PRIVMSG carl :psst"));

    anna->send("PRIVMSG $everyone :hi all");
    // Clients are refused broadcast targets with 481.
    EXPECT_THAT(anna->drain(), ElementsAre(":tavlo.local 481 anna :Permission Denied- broadcasts come from the server console"));

    anna->send("JOIN #Lobby");
    anna->drain();
    bob->send("JOIN #Lobby");
    bob->drain();
    anna->drain();
    anna->send("NICK annie");
    EXPECT_THAT(anna->drain(), ElementsAre(":anna!anna@127.0.0.1 NICK :annie"));
    EXPECT_THAT(bob->drain(), ElementsAre(":anna!anna@127.0.0.1 NICK :annie"));
    bob->send("NICK annie");
    // The taken nick is refused with 433, and bob keeps his name.
    EXPECT_THAT(bob->drain(), ElementsAre(":tavlo.local 433 bob annie :Nickname is already in use"));
}

TEST_F(ChatTest, AdvertisementPeriodComesFromTheChannelSettings)
{
    anna->send("ADVERTR #Lobby");
    anna->send("ADVERTR #elsewhere");
    anna->send("ADVERTC #Lobby");
    // ADVERTC gets no reply, and a channel with no advert setting reports 0.
    EXPECT_THAT(anna->drain(), ElementsAre(":tavlo.local ADVERTR 15 #Lobby", ":tavlo.local ADVERTR 0 #elsewhere"));
}

TEST_F(ChatTest, CommandsBeforeLoginAndUnknownCommandsAreRefused)
{
    auto early = server.connect();
    ASSERT_TRUE(early);
    early->send("JOIN #Lobby");
    // A client that has not logged in is named * in the reply.
    EXPECT_THAT(early->drain(), ElementsAre(":tavlo.local 451 * :You have not registered"));
    anna->send("FROB x");
    anna->send("JOIN");
    anna->send("JOIN bad,#a b");
    // In "JOIN bad,#a b" the name without # fails with 403, yet #a is still created and joined;
    // replies keep the order of the commands.
    EXPECT_THAT(anna->drain(), ElementsAre(":tavlo.local 421 anna FROB :Unknown command",
                                           ":tavlo.local 461 anna JOIN :Not enough parameters",
                                           ":tavlo.local 403 anna bad :No such channel",
                                           ":anna!anna@127.0.0.1 JOIN :#a", ":tavlo.local 353 anna = #a :@anna",
                                           ":tavlo.local 366 anna #a :End of /NAMES list."));
}

}  // namespace
}  // namespace chatd::test

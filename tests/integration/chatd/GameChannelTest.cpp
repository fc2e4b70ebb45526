/*
 * Checks the game-channel commands with two or three logged-in clients. JOINGAME creates and joins
 * channels with seat limits and player counts, GAMEOPT relays option text to a channel or a user,
 * and STARTG comes from the host. CHANCHK and the refusals for bans and bad settings are covered
 * too. The creation form of JOINGAME carries six numbers, and every join event echoes them back
 * with the fifth replaced by the member's further players. VersionTest starts its own server with
 * two version sections and checks the VERCHK answers case by case.
 */
#include "ChatdFixture.h"

#include <gmock/gmock.h>

namespace chatd::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::MatchesRegex;

class GameChannelTest : public ChatdFixture {
protected:
    void SetUp() override
    {
        ChatdFixture::SetUp();
        startServer();
        anna = server.loggedIn("anna");
        bob = server.loggedIn("bob");
        ASSERT_TRUE(anna && bob);
    }

    std::unique_ptr<RawClient> anna, bob;
};

TEST_F(GameChannelTest, HostCreatesPlayersJoinTradeOptionsAndStart)
{
    // JOINGAME with settings creates the channel. anna's own join echo shows 0 where she sent 1,
    // because it counts only the players besides herself.
    anna->send("JOINGAME #duel 2 2 1020 0 1 0");
    anna->send("TOPIC #duel :Quick match");
    EXPECT_THAT(anna->drain(), ElementsAre(":anna!anna@127.0.0.1 JOINGAME 2 2 1020 0 0 0 :#duel",
                                           ":tavlo.local 353 anna = #duel :@anna",
                                           ":tavlo.local 366 anna #duel :End of /NAMES list.",
                                           ":anna!anna@127.0.0.1 TOPIC #duel :Quick match"));
    bob->send("JOINGAME #duel 1");
    // The joiner receives the stored settings rather than the single number it sent, followed by
    // the topic and NAMES with the creator as operator.
    EXPECT_THAT(bob->drain(), ElementsAre(":bob!bob@127.0.0.1 JOINGAME 2 2 1020 0 0 0 :#duel",
                                          ":tavlo.local 332 bob #duel :Quick match",
                                          ":tavlo.local 353 bob = #duel :@anna bob",
                                          ":tavlo.local 366 bob #duel :End of /NAMES list."));
    EXPECT_THAT(anna->drain(), ElementsAre(":bob!bob@127.0.0.1 JOINGAME 2 2 1020 0 0 0 :#duel"));

    auto carl = server.loggedIn("carl");
    ASSERT_TRUE(carl);
    carl->send("JOINGAME #duel 1");
    carl->send("JOINGAME #nowhere 1");
    carl->send("JOINGAME #duel 2 2 1020 0 1 0");
    // Seats count players: anna's 1 and bob's 1 fill the 2 allowed, so carl gets 471. Joining an
    // unknown game channel gives 478, and creating one that exists gives 477.
    EXPECT_THAT(carl->drain(), ElementsAre(":tavlo.local 471 carl #duel :Cannot join channel (+l)",
                                           ":tavlo.local 478 carl #nowhere :No such game channel",
                                           ":tavlo.local 477 carl #duel :Channel already exists"));

    bob->send("gameopt #duel :SIDE=1 COLR=3 ");
    // The sender gets no echo of its own option line, and the text after the colon reaches the
    // others unchanged, trailing space included.
    EXPECT_THAT(bob->drain(), IsEmpty());
    EXPECT_THAT(anna->drain(), ElementsAre(":bob!bob@127.0.0.1 GAMEOPT #duel :SIDE=1 COLR=3 "));
    anna->send("gameopt bob :CRED=5000 ");
    EXPECT_THAT(anna->drain(), IsEmpty());
    EXPECT_THAT(bob->drain(), ElementsAre(":anna!anna@127.0.0.1 GAMEOPT bob :CRED=5000 "));

    bob->send("STARTG #duel");  // only the host starts a game
    // A STARTG from someone other than the host is dropped with no reply to anyone.
    EXPECT_THAT(bob->drain(), IsEmpty());
    EXPECT_THAT(anna->drain(), IsEmpty());
    anna->send("STARTG #duel");
    std::string forAnna = anna->waitFor(":anna!anna@127.0.0.1 STARTG");
    // Every member gets the same STARTG line, carrying the host's address and a number.
    EXPECT_THAT(forAnna, MatchesRegex(":anna!anna@127\\.0\\.0\\.1 STARTG #duel :127\\.0\\.0\\.1 [0-9]+"));
    EXPECT_EQ(bob->waitFor(":anna!anna@127.0.0.1 STARTG"), forAnna);
}

TEST_F(GameChannelTest, OptionsReachOnlyGameChannelsAndUsersThatExist)
{
    anna->send("JOINGAME #duel 2 2 1020 0 1 0");
    anna->send("JOIN #Lobby");
    // anna hosts #duel and is in #Lobby, while bob joins only #Lobby, so the cases below test a
    // game channel he is not on.
    anna->drain();
    bob->send("JOIN #Lobby");
    bob->drain();
    anna->drain();
    struct Case {
        const char* line;
        const char* answer;
    };
    for (const Case& c : {Case{"gameopt #Lobby :SIDE=1", "404 bob #Lobby :Game options go to game channels only"},
                          Case{"gameopt #DUEL :SIDE=1", "442 bob #duel :You're not on that channel"},
                          Case{"gameopt #nowhere :SIDE=1", "403 bob #nowhere :No such channel"},
                          Case{"gameopt nobody :SIDE=1", "401 bob nobody :No such nick/channel"},
                          Case{"gameopt #duel", "461 bob GAMEOPT :Not enough parameters"}}) {
        bob->send(c.line);
        // #DUEL finds #duel regardless of case, and the 442 gives the stored spelling. Every
        // refusal goes to bob alone, as the check on anna afterwards confirms.
        EXPECT_THAT(bob->drain(), ElementsAre(std::string(":tavlo.local ") + c.answer)) << c.line;
    }
    EXPECT_THAT(anna->drain(), IsEmpty());
}

TEST_F(GameChannelTest, LongestOptionLineOfTheClientIsRelayedWhole)
{
    anna->send("JOINGAME #duel 2 2 1020 0 1 0");
    anna->drain();
    bob->send("JOINGAME #duel 1");
    bob->drain();
    anna->drain();
    // The client's line with its CR LF fills 512 bytes; the options end in a space.
    const std::string head = "gameopt #duel :";
    // head is 15 bytes, so text is 494 A's and a space, 495 bytes; the line is 510 bytes, and 512
    // with CR LF.
    const std::string text = std::string(510 - head.size() - 1, 'A') + " ";
    bob->send(head + text);
    EXPECT_THAT(bob->drain(), IsEmpty());
    EXPECT_THAT(anna->drain(), ElementsAre(":bob!bob@127.0.0.1 GAMEOPT #duel :" + text));
}

TEST_F(GameChannelTest, BoardGameStartCarriesFourFieldsAndSitePlayersCount)
{
    anna->send("JOINGAME #table 2 6 1001 1 2 1");
    anna->drain();
    bob->send("JOINGAME #table 3");
    // readLine takes only the next line, the join event; bob's 3 players appear as 2 further
    // players in its fifth field.
    EXPECT_EQ(anna->readLine(), ":bob!bob@127.0.0.1 JOINGAME 2 6 1001 1 2 1 :#table");
    bob->drain();
    auto carl = server.loggedIn("carl");
    ASSERT_TRUE(carl);
    carl->send("JOINGAME #table 2");  // 2 + 3 seats taken of 6
    EXPECT_THAT(carl->drain(), ElementsAre(":tavlo.local 471 carl #table :Cannot join channel (+l)"));

    anna->send("STARTG #table");
    // The board-game STARTG adds two fields after the host's address and number: another number
    // and bob's address.
    EXPECT_THAT(bob->readLine().value_or(""),
                MatchesRegex(":anna!anna@127\\.0\\.0\\.1 STARTG #table :127\\.0\\.0\\.1 [0-9]+ [0-9]+ 127\\.0\\.0\\.1"));
}

// The join event tells how many further players come from the member's computer: the players
// there minus the member itself, so that a lone player is asked for no one else.
TEST_F(GameChannelTest, JoinEventCountsTheFurtherPlayersAtTheMembersComputer)
{
    struct Case {
        const char* channel;
        int creatorPlayers, joinerPlayers;
        int creatorFurther, joinerFurther;
    };
    // Each case lists the players sent and the further players expected: 3 gives 2, 1 gives 0, and
    // 0 also gives 0, so the count never drops below zero.
    for (const Case& c : {Case{"#t1", 1, 1, 0, 0}, Case{"#t2", 3, 3, 2, 2}, Case{"#t3", 1, 3, 0, 2},
                          Case{"#t4", 0, 1, 0, 0}}) {
        const std::string channel = c.channel;
        auto event = [&](const char* nick, int further) {
            return std::string(":") + nick + "!" + nick + "@127.0.0.1 JOINGAME 2 6 1001 1 " + std::to_string(further) +
                   " 0 :" + channel;
        };
        // Each case uses a fresh channel name and both members part at the end, so nothing carries
        // over between cases.
        anna->send("JOINGAME " + channel + " 2 6 1001 1 " + std::to_string(c.creatorPlayers) + " 0");
        EXPECT_EQ(anna->waitFor(":anna!"), event("anna", c.creatorFurther)) << channel;
        anna->drain();
        bob->send("JOINGAME " + channel + " " + std::to_string(c.joinerPlayers));
        EXPECT_EQ(bob->waitFor(":bob!"), event("bob", c.joinerFurther)) << channel;
        EXPECT_THAT(anna->drain(), ElementsAre(event("bob", c.joinerFurther))) << channel;
        bob->drain();
        anna->send("PART " + channel);
        bob->send("PART " + channel);
        anna->drain();
        bob->drain();
    }
}

// Board-game messages travel in gameopt like any other text: quotes, colons, the blank around
// the equals sign and the longest line the client sends reach the others unchanged.
TEST_F(GameChannelTest, BoardGameMessagesAreRelayedUnchanged)
{
    anna->send("JOINGAME #table 2 6 1001 1 1 0");
    anna->drain();
    bob->send("JOINGAME #table 5");
    bob->drain();
    anna->drain();
    const std::string head = "gameopt #table :";
    // With its CR LF the line fills 512 bytes.
    const std::size_t longestText = 510 - head.size();
    std::string longest = "mPLN = 'bob:bob:10";
    while (longest.size() < longestText - 1)
        longest += ":Pl:10";
    // The loop can overshoot by up to one segment; resize cuts the text back to 493 bytes, and the
    // closing quote makes 494.
    longest.resize(longestText - 1);
    longest += "'";
    struct Case {
        const char* from;
        std::string target;
        std::string text;
    };
    for (const Case& c : {Case{"bob", "#table", "mRTJ = 'bob'"}, Case{"anna", "bob", "mHRP = 'anna'"},
                          Case{"bob", "#table", "mPLN = 'bob:bob:10:Pip:10:Sage:10:Rook:10:Wren:10'"},
                          Case{"anna", "bob", "mOPT = '4294967295'"}, Case{"anna", "#table", "mIOP = '25:1'"},
                          Case{"bob", "anna", "mRTK = 'bob:Pip:3'"}, Case{"anna", "#table", "mSTK = 'bob:Pip:3'"},
                          Case{"anna", "bob", "mTRR = 'Sage:3'"}, Case{"bob", "#table", longest}}) {
        // The other client is always the receiver, whether the target is the channel or that
        // client's nick.
        RawClient& sender = std::string(c.from) == "anna" ? *anna : *bob;
        RawClient& receiver = std::string(c.from) == "anna" ? *bob : *anna;
        sender.send("gameopt " + c.target + " :" + c.text);
        EXPECT_THAT(sender.drain(), IsEmpty()) << c.text;
        EXPECT_THAT(receiver.drain(), ElementsAre(std::string(":") + c.from + "!" + c.from + "@127.0.0.1 GAMEOPT " +
                                                  c.target + " :" + c.text));
    }
}

TEST_F(GameChannelTest, ChannelCheckAnswersWhetherTheChannelExists)
{
    anna->send("JOINGAME #duel 2 2 1008 0 1 0");
    anna->drain();
    bob->send("chanchk #duel");
    bob->send("chanchk #gone");
    // CHANCHK answers 1 or 0 ahead of the channel name and needs no membership.
    EXPECT_THAT(bob->drain(), ElementsAre(":tavlo.local CHANCHK 1 #duel", ":tavlo.local CHANCHK 0 #gone"));
    anna->send("PART #duel");
    anna->drain();
    bob->send("chanchk #duel");
    // Once its only member parts, the game channel no longer exists.
    EXPECT_THAT(bob->drain(), ElementsAre(":tavlo.local CHANCHK 0 #duel"));
}

TEST_F(GameChannelTest, BannedPlayerCannotJoinAndBadSettingsAreRefused)
{
    anna->send("JOINGAME #duel 2 2 1020 0 1 0");
    anna->send("mode #duel +b bob");
    anna->drain();
    bob->send("JOINGAME #duel 1");
    bob->send("JOINGAME #other 2 two 1020 0 1 0");
    bob->send("JOINGAME #duel 0");
    // A ban set with mode applies to JOINGAME as it does to JOIN. A non-numeric setting fails the
    // creation form and 0 players fails the join form, each with 461.
    EXPECT_THAT(bob->drain(), ElementsAre(":tavlo.local 474 bob #duel :Cannot join channel (+b)",
                                          ":tavlo.local 461 bob JOINGAME :Bad game channel settings",
                                          ":tavlo.local 461 bob JOINGAME :Bad number of players"));
}

// verchk answers: host folder file version product flag, after the addressee.
struct VersionCase {
    const char* request;
    const char* answer;
};

class VersionTest : public ChatdFixture, public ::testing::WithParamInterface<VersionCase> {};

TEST_P(VersionTest, VersionCheckIsAnsweredFromTheTable)
{
    startServer("[version 1016]\nversion = 3.300\nhost = updates.example\nfolder = TAVLO\nfile = t3300.rtp\n"
                "update = required\n"
                "[version 1020]\nversion = 1.5\nfolder = Ironvale\nfile = iv15.rtp\nupdate = optional\n");
    auto client = server.loggedIn("anna");
    ASSERT_TRUE(client);
    client->send(GetParam().request);
    EXPECT_THAT(client->drain(), ElementsAre(std::string(":tavlo.local 379 anna ") + GetParam().answer));
}

INSTANTIATE_TEST_SUITE_P(
    Answers, VersionTest,
    ::testing::Values(VersionCase{"verchk 1016 196908", "updates.example TAVLO t3300.rtp 3.300 1016 NONE"},
                      VersionCase{"verchk 1016 196808", "updates.example TAVLO t3300.rtp 3.300 1016 REQ"},
                      VersionCase{"verchk 1020 65540", "127.0.0.1 Ironvale iv15.rtp 1.5 1020 OPT"},
                      VersionCase{"verchk 1020 65541", "127.0.0.1 Ironvale iv15.rtp 1.5 1020 NONE"},
                      VersionCase{"verchk 1008 65536", "127.0.0.1 DUSKFALL duskfall.rtp 1.0 1008 NONE"},
                      VersionCase{"verchk 4242 131079", "- - - 2.7 4242 NONE"}));

}  // namespace
}  // namespace chatd::test

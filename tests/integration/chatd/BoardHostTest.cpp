#include "ChatdFixture.h"

#include <gmock/gmock.h>

namespace chatd::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::MatchesRegex;

const std::string kChannel = "#Larkspur_table";
const std::string kFromHost = ":Wendle!bot@tavlo.local GAMEOPT ";

// The demo host Wendle at his Larkspur table: the board game's handshake and its tokens, as a
// joiner's lobby sees them.
class BoardHostTest : public ChatdFixture {
protected:
    void start(int optionSeconds)
    {
        startServer("[bots]\nhost_option_seconds = " + std::to_string(optionSeconds) + "\n", {"--demo-bots"});
        anna = server.loggedIn("anna");
        bob = server.loggedIn("bob");
        ASSERT_TRUE(anna && bob);
    }

    // Joins with players at the computer, asks to join and sends the site's player list (user
    // first, every token 10); returns the host's answers to that list.
    std::vector<std::string> enter(RawClient& client, const std::string& nick, int players, const std::string& list)
    {
        client.send("JOINGAME " + kChannel + " " + std::to_string(players));
        client.send("gameopt " + kChannel + " :mRTJ = '" + nick + "'");
        EXPECT_EQ(client.waitFor(kFromHost), kFromHost + nick + " :mHRP = 'Wendle'");
        client.drain();
        client.send("gameopt " + kChannel + " :mPLN = '" + list + "'");
        return client.drain();
    }

    std::unique_ptr<RawClient> anna, bob;
};

TEST_F(BoardHostTest, AnswersAJoinerWithEveryOtherSiteThenOptionsTimeoutAndHost)
{
    start(3600);
    anna->send("JOINGAME " + kChannel + " 2");
    EXPECT_EQ(anna->waitFor(":anna!"), ":anna!anna@127.0.0.1 JOINGAME 2 6 1001 1 1 0 :" + kChannel);
    const std::vector<std::string> forAnna = enter(*anna, "anna", 2, "anna:anna:10:Pip:10");
    // The host's own site holds tokens already: Wendle and his computer player.
    ASSERT_THAT(forAnna, ElementsAre(kFromHost + "anna :mPLN = 'Wendle:Wendle:0:Clover:5'",
                                     MatchesRegex(":Wendle!bot@tavlo\\.local GAMEOPT anna :mOPT = '[0-9]+'"),
                                     MatchesRegex(":Wendle!bot@tavlo\\.local GAMEOPT anna :mTMO = '(15|30|45|60|90|120)'"),
                                     kFromHost + "anna :mHIC = 'Wendle'"));
    anna->send("gameopt Wendle :mRTK = 'anna:Pip:3'");
    EXPECT_THAT(anna->drain(), ElementsAre(kFromHost + kChannel + " :mSTK = 'anna:Pip:3'"));

    // A later joiner learns every other site with the tokens held now, the host's first, and
    // then the same options.
    const std::vector<std::string> forBob = enter(*bob, "bob", 1, "bob:bob:10");
    auto renamed = [](std::string line) { return line.replace(line.find(" anna :"), 7, " bob :"); };
    EXPECT_THAT(forBob, ElementsAre(kFromHost + "bob :mPLN = 'Wendle:Wendle:0:Clover:5'",
                                    kFromHost + "bob :mPLN = 'anna:anna:10:Pip:3'", renamed(forAnna[1]),
                                    renamed(forAnna[2]), kFromHost + "bob :mHIC = 'Wendle'"));
    // Each joiner's requests reach the others; the host answers only the sender.
    EXPECT_THAT(anna->drain(), ElementsAre(":bob!bob@127.0.0.1 JOINGAME 2 6 1001 1 0 0 :" + kChannel,
                                           ":bob!bob@127.0.0.1 GAMEOPT " + kChannel + " :mRTJ = 'bob'",
                                           ":bob!bob@127.0.0.1 GAMEOPT " + kChannel + " :mPLN = 'bob:bob:10'"));
}

// Requests in turn: a free token is granted to the whole table, a token that is held, a token
// that does not exist or a player of another site is refused to the requester alone.
TEST_F(BoardHostTest, GrantsEachTokenOnceAndRefusesTheRest)
{
    start(3600);
    enter(*anna, "anna", 1, "anna:anna:10");
    enter(*bob, "bob", 2, "bob:bob:10:Rook:10");
    anna->drain();
    struct Case {
        bool byAnna;
        const char* request;
        const char* answer;  // mSTK to the channel, or mTRR to the requester
    };
    for (const Case& c : {Case{true, "anna:anna:3", "mSTK = 'anna:anna:3'"}, Case{false, "bob:bob:3", "mTRR = 'bob:3'"},
                          Case{false, "bob:Rook:0", "mTRR = 'Rook:0'"}, Case{false, "bob:Clover:7", "mTRR = 'Clover:7'"},
                          Case{false, "bob:anna:7", "mTRR = 'anna:7'"}, Case{false, "bob:Rook:7", "mSTK = 'bob:Rook:7'"},
                          Case{true, "anna:anna:7", "mTRR = 'anna:7'"}, Case{true, "anna:anna:10", "mTRR = 'anna:10'"},
                          Case{true, "anna:anna:4", "mSTK = 'anna:anna:4'"}, Case{false, "bob:bob:3", "mSTK = 'bob:bob:3'"}}) {
        RawClient& asking = c.byAnna ? *anna : *bob;
        RawClient& other = c.byAnna ? *bob : *anna;
        asking.send(std::string("gameopt Wendle :mRTK = '") + c.request + "'");
        const bool granted = std::string(c.answer).starts_with("mSTK");
        const std::string target = granted ? kChannel : (c.byAnna ? "anna" : "bob");
        EXPECT_THAT(asking.drain(), ElementsAre(kFromHost + target + " :" + c.answer)) << c.request;
        if (granted)
            EXPECT_THAT(other.drain(), ElementsAre(kFromHost + target + " :" + c.answer)) << c.request;
        else
            EXPECT_THAT(other.drain(), IsEmpty()) << c.request;
    }
    // A player who leaves frees the token.
    anna->send("PART " + kChannel);
    anna->drain();
    bob->send("gameopt Wendle :mRTK = 'bob:bob:4'");
    EXPECT_THAT(bob->drain(), ElementsAre(":anna!anna@127.0.0.1 PART " + kChannel,
                                          kFromHost + kChannel + " :mSTK = 'bob:bob:4'"));
}

TEST_F(BoardHostTest, IgnoresMalformedMessagesAndListsThatDoNotFitTheSite)
{
    start(3600);
    enter(*anna, "anna", 2, "anna:anna:10:Pip:10");
    // Token requests go to the host, the rest to the table.
    for (const std::string text : {"mRTK = 'anna:Pip'", "mRTK = 'anna:Pip:x'", "mRTK = 'anna:Pip:3", "mRTK",
                                   "mPLN = 'anna:anna:10:Pip:10:Sage:10'", "mPLN = 'bob:bob:10'",
                                   "mPLN = 'anna:anna:10:Pip'", "mPLN = 'anna:anna:10::10'",
                                   "mPLN = 'anna:anna:10:Pip:10:Pip:10'", "mXYZ = 'anna'", "= 'anna'", "'", ":::"}) {
        anna->send("gameopt " + (text.starts_with("mRTK") ? std::string("Wendle") : kChannel) + " :" + text);
        EXPECT_THAT(anna->drain(), IsEmpty()) << text;
    }
    // Still at the table: Pip is still anna's player and can take a token.
    anna->send("gameopt Wendle :mRTK = 'anna:Pip:3'");
    EXPECT_THAT(anna->drain(), ElementsAre(kFromHost + kChannel + " :mSTK = 'anna:Pip:3'"));
}

// While someone is at the table the host changes one house rule or the timeout now and then;
// a joiner that applies the changes holds what a newcomer is told.
TEST_F(BoardHostTest, ChangesARuleOrTheTimeoutAndANewcomerIsToldTheResult)
{
    start(1);
    std::uint32_t mask = 0;
    std::string timeout;
    auto valueOf = [](const std::string& line) {
        const std::size_t open = line.find('\'');
        return line.substr(open + 1, line.rfind('\'') - open - 1);
    };
    const std::string toChannel = kFromHost + kChannel + " :";
    // Applies a change to the channel; false for any other line.
    auto applyChange = [&](const std::string& line) {
        if (!line.starts_with(toChannel))
            return false;
        const std::string value = valueOf(line);
        if (line.starts_with(toChannel + "mIOP = '")) {
            EXPECT_THAT(value, MatchesRegex("[0-9]+:[01]")) << line;
            const int row = std::stoi(value);
            EXPECT_LT(row, 26) << line;
            const std::uint32_t bit = 1u << (row % 32);
            EXPECT_NE((mask & bit) != 0, value.back() == '1') << "not a change: " << line;
            mask = value.back() == '1' ? mask | bit : mask & ~bit;
        } else {
            EXPECT_THAT(line, MatchesRegex(".* :mTMO = '(15|30|45|60|90|120)'")) << line;
            EXPECT_NE(value, timeout) << "not a change: " << line;
            timeout = value;
        }
        return true;
    };
    for (const std::string& line : enter(*anna, "anna", 1, "anna:anna:10")) {
        if (line.find("anna :mOPT = '") != std::string::npos)
            mask = static_cast<std::uint32_t>(std::stoul(valueOf(line)));
        if (line.find("anna :mTMO = '") != std::string::npos)
            timeout = valueOf(line);
    }
    ASSERT_FALSE(timeout.empty());
    for (int change = 0; change < 4; ++change) {
        const std::string line = anna->waitFor(toChannel);
        ASSERT_FALSE(line.empty()) << "no change came";
        applyChange(line);
    }
    // Alone, the host changes nothing; from bob's arrival on, bob sees every change.
    anna->send("PART " + kChannel);
    for (const std::string& line : anna->drain())
        applyChange(line);
    bob->send("JOINGAME " + kChannel + " 1");
    bob->send("gameopt " + kChannel + " :mRTJ = 'bob'");
    bob->send("gameopt " + kChannel + " :mPLN = 'bob:bob:10'");
    int told = 0;
    for (const std::string& line : bob->drain()) {
        if (applyChange(line))
            continue;
        if (line.starts_with(kFromHost + "bob :mOPT = '")) {
            EXPECT_EQ(valueOf(line), std::to_string(mask));
            ++told;
        } else if (line.starts_with(kFromHost + "bob :mTMO = '")) {
            EXPECT_EQ(valueOf(line), timeout);
            ++told;
        }
    }
    EXPECT_EQ(told, 2);
}

}  // namespace
}  // namespace chatd::test

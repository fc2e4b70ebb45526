/*
 * Tests LarkspurJoinPanel as bob, a joiner in ann's channel, against a FakeLarkspurHost that
 * records sent messages, boxes and the list's tokens. SetUp opens the panel and runs the first
 * refreshOwnEntry, then clearRecords drops the join request that refresh sent, so each test starts
 * with an empty record. The tests feed received text and check that options, timeouts, grants and
 * other sites' tokens are taken only from the host. A site's own list may still register that
 * site's players.
 */
#include "FakeLarkspurHost.h"
#include "lobby/larkspur/LarkspurJoinPanel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tavlo::test {
namespace {

using Lines = std::vector<std::string>;

// bob has joined ann's channel with Al at his site; carl is another joiner with Dee.
class LarkspurJoinPanelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        host.addUsers({"@ann", "bob", "carl"});
        host.list.addSubEntries("bob", {"Al"});
        ASSERT_TRUE(panel.open());
        // The first refresh sends mRTJ, and clearing the records afterwards keeps it out of every
        // test's checks.
        panel.refreshOwnEntry();
        host.clearRecords();
    }

    FakeLarkspurHost host;
    LarkspurJoinPanel panel{host, "bob", false};
};

TEST_F(LarkspurJoinPanelTest, TheFirstRefreshAsksTheHostAndLaterOnesFreeTokens)
{
    // A separate window shows what open and the first refresh do on their own, before any of
    // SetUp's steps.
    FakeLarkspurHost fresh;
    fresh.addUsers({"@ann", "bob"});
    LarkspurJoinPanel joiner{fresh, "bob", false};
    ASSERT_TRUE(joiner.open());
    // Opening alone neither asks the host nor sends anything.
    EXPECT_FALSE(joiner.hostRequested());
    EXPECT_TRUE(fresh.sent.empty());
    joiner.refreshOwnEntry();
    EXPECT_TRUE(joiner.hostRequested());
    // ann gets token 2 and then leaves. The second refresh frees 2 and does not ask again, so mRTJ
    // is sent only once.
    joiner.applyReceivedOptions("ann mSTK = 'ann:ann:2'");
    fresh.list.removeUser("ann", true);
    joiner.refreshOwnEntry();
    EXPECT_EQ(fresh.sent, (Lines{"mRTJ = 'bob'"}));
    EXPECT_TRUE(joiner.tokenEnabled(2));
    EXPECT_EQ(joiner.fullOptionString(), "PNAM='bob' ");
}

TEST_F(LarkspurJoinPanelTest, TheHostsReplyIsAnsweredWithTheOwnSiteWithoutTokens)
{
    // bob's entry shows an icon from the token range, yet the reply still carries 10 for both bob
    // and Al. carl's reply is ignored, because only the host's reply counts.
    host.list.setBitmap("bob", 349);
    panel.applyReceivedOptions("ann mHRP = 'ann'");
    panel.applyReceivedOptions("carl mHRP = 'carl'");
    EXPECT_EQ(host.sent, (Lines{"mPLN = 'bob:bob:10:Al:10'"}));
}

TEST_F(LarkspurJoinPanelTest, TheOptionsComeFromTheHostAndUnknownBitsAreKept)
{
    // Bits outside the rows are kept, so the mask stays 0xFFFFFFFF while rowSet reports false for
    // row 26.
    panel.applyReceivedOptions("ann mOPT = '4294967295'");
    EXPECT_EQ(panel.gameOptions(), 0xFFFFFFFFu);
    EXPECT_TRUE(panel.rowSet(25));
    EXPECT_FALSE(panel.rowSet(26));

    // Only the clearing of row 25 applies. Row 26, row -1 and the flag 7 are refused, and carl's
    // row change and mask are ignored.
    panel.applyReceivedOptions("ann mIOP = '25:0'");
    panel.applyReceivedOptions("ann mIOP = '26:0'");
    panel.applyReceivedOptions("ann mIOP = '-1:0'");
    panel.applyReceivedOptions("ann mIOP = '0:7'");
    panel.applyReceivedOptions("carl mIOP = '0:0'");
    panel.applyReceivedOptions("carl mOPT = '0'");
    EXPECT_EQ(panel.gameOptions(), 0xFFFFFFFFu & ~(1u << 25));

    // 60 comes from the host. 61 is not a timeout the reader accepts, and carl's 15 is ignored.
    panel.applyReceivedOptions("ann mTMO = '60'");
    panel.applyReceivedOptions("ann mTMO = '61'");
    panel.applyReceivedOptions("carl mTMO = '15'");
    EXPECT_EQ(panel.timeout(), 60);
    EXPECT_EQ(panel.timeoutText(), "60");

    // Refusals and the host's identity change nothing.
    panel.applyReceivedOptions("ann mTRR = 'Al:3'");
    panel.applyReceivedOptions("ann mHIC = 'ann'");
    EXPECT_TRUE(host.sent.empty());
    EXPECT_EQ(host.tokens(), "ann:- bob:- bob/Al:- carl:-");
}

TEST_F(LarkspurJoinPanelTest, ATokenRequestGoesToTheHost)
{
    host.selected = {"Al"};
    // Al belongs to bob, so the request goes to ann alone, shown by '<-'. carl is another user, so
    // the press is refused locally with a box.
    panel.pressToken(4);
    host.selected = {"carl"};
    panel.pressToken(5);
    EXPECT_EQ(host.sent, (Lines{"ann <- mRTK = 'bob:Al:4'"}));
    EXPECT_EQ(host.boxes, (Lines{"Error: You can only assign tokens to players at your site."}));
    // Nothing changes until the host says so.
    EXPECT_TRUE(panel.tokenEnabled(4));
    EXPECT_EQ(host.tokens(), "ann:- bob:- bob/Al:- carl:-");
}

struct ListCase {
    std::string text;
    std::string tokens;
};

void PrintTo(const ListCase& c, std::ostream* out) { *out << ::testing::PrintToString(c.text); }

class LarkspurJoinListTest : public LarkspurJoinPanelTest, public ::testing::WithParamInterface<ListCase> {};

// A user's own list brings its players; tokens come only from the host, and nobody else enters
// players at this site.
TEST_P(LarkspurJoinListTest, RegistersPlayersAndTakesTokensOnlyFromTheHost)
{
    panel.applyReceivedOptions(GetParam().text);
    EXPECT_EQ(host.tokens(), GetParam().tokens);
    EXPECT_TRUE(host.sent.empty());
}

// carl's own list adds Dee but drops its tokens 3 and 4; the host's relay of the same list sets
// them. Nothing changes for a list about someone else's site, one naming bob's own site, an
// unknown user, a repeated or thirteen-byte player, or a token of 12.
INSTANTIATE_TEST_SUITE_P(Lists, LarkspurJoinListTest, ::testing::Values(
    ListCase{"carl mPLN = 'carl:carl:10:Dee:10'", "ann:- bob:- bob/Al:- carl:- carl/Dee:-"},
    ListCase{"carl mPLN = 'carl:carl:3:Dee:4'", "ann:- bob:- bob/Al:- carl:- carl/Dee:-"},
    ListCase{"ann mPLN = 'carl:carl:3:Dee:4'", "ann:- bob:- bob/Al:- carl:3 carl/Dee:4"},
    ListCase{"ann mPLN = 'ann:ann:0:Cat:1'", "ann:0 ann/Cat:1 bob:- bob/Al:- carl:-"},
    ListCase{"carl mPLN = 'ann:ann:0:Zed:1'", "ann:- bob:- bob/Al:- carl:-"},
    ListCase{"ann mPLN = 'bob:bob:0:Eve:1'", "ann:- bob:- bob/Al:- carl:-"},
    ListCase{"ann mPLN = 'dave:dave:0:Eve:1'", "ann:- bob:- bob/Al:- carl:-"},
    ListCase{"dave mPLN = 'dave:dave:10'", "ann:- bob:- bob/Al:- carl:-"},
    ListCase{"carl mPLN = 'carl:carl:10:Dee:10:Dee:10'", "ann:- bob:- bob/Al:- carl:-"},
    ListCase{"carl mPLN = 'carl:carl:10:ThirteenChars:10'", "ann:- bob:- bob/Al:- carl:-"},
    ListCase{"ann mPLN = 'carl:carl:3:Dee:12'", "ann:- bob:- bob/Al:- carl:-"}));

TEST_F(LarkspurJoinPanelTest, ATokenSetByTheHostMovesTheButtons)
{
    // Dee gets 3 and then 5, which frees 3. carl's own grant, a player not at carl's site, token
    // 10 and a missing token are all ignored.
    panel.applyReceivedOptions("ann mPLN = 'carl:carl:10:Dee:10'");
    panel.applyReceivedOptions("ann mSTK = 'carl:Dee:3'");
    panel.applyReceivedOptions("ann mSTK = 'carl:Dee:5'");
    panel.applyReceivedOptions("carl mSTK = 'carl:carl:6'");
    panel.applyReceivedOptions("ann mSTK = 'carl:Al:7'");
    panel.applyReceivedOptions("ann mSTK = 'carl:Dee:10'");
    panel.applyReceivedOptions("ann mSTK = 'carl:Dee'");
    EXPECT_EQ(host.tokens(), "ann:- bob:- bob/Al:- carl:- carl/Dee:5");
    for (int token = 0; token < 10; ++token)
        EXPECT_EQ(panel.tokenEnabled(token), token != 5) << token;
    // A held token's button shows 366, and a free one shows 356 plus its number: 359 for token 3.
    EXPECT_EQ(panel.tokenBitmap(5), 366);
    EXPECT_EQ(panel.tokenBitmap(3), 359);
}

// Only icons 346 to 355 show a token; the picture of the first token's button (356) and any
// other icon mean none, so taking a token frees no button.
TEST_F(LarkspurJoinPanelTest, IconsThatShowNoTokenCountAsNone)
{
    // For each icon, carl gets token 3, the list shows carl:3 and only button 3 is disabled.
    // refreshOwnEntry then runs before the next icon is tried.
    for (const int icon : {324, 356, 320, 345}) {
        host.list.setBitmap("carl", icon);
        panel.applyReceivedOptions("ann mSTK = 'carl:carl:3'");
        EXPECT_EQ(host.tokens(), "ann:- bob:- bob/Al:- carl:3") << icon;
        for (int token = 0; token < 10; ++token)
            EXPECT_EQ(panel.tokenEnabled(token), token != 3) << icon << " " << token;
        panel.refreshOwnEntry();
    }
}

}  // namespace
}  // namespace tavlo::test

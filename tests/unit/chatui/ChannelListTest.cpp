/*
 * Tests for ChannelList, which groups channels into a menu of per-game rows, a chat view and an
 * all-channels view, keeps user and channel totals, and refills itself through beginListing, add
 * calls and endListing. Each fixture list maps two alternative game numbers through its
 * constructor lambda and reports row changes to a RowMirror, so each test can compare the mirror's
 * rows with the list's own rows. The file ends with tests for decideGameJoin and windowTitle.
 */
#include "RowMirror.h"

#include "chatui/ChannelList.h"
#include "chatui/GameJoinRules.h"
#include "chatui/WindowTitle.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace tavlo {
namespace {

constexpr int kIronvale = 1020;
constexpr int kDuskfall = 1008;
constexpr int kLarkspur = 1001;
constexpr int kChat = 1016;

// Reads every row through rowCount and rowText; the tests use it as the truth that the mirror must
// match.
std::vector<std::string> rowsOf(const ChannelList& list)
{
    std::vector<std::string> rows;
    for (int row = 0; row < list.rowCount(); ++row)
        rows.push_back(list.rowText(row));
    return rows;
}

class ChannelListTest : public ::testing::Test {
protected:
    // The listener is set in the constructor body, after both members are built, so the mirror
    // sees every change from the first test step on.
    ChannelListTest() { list.setListener(&mirror); }

    // Two of the alternative numbers, as the known games' list maps them.
    ChannelList list{[](int number) { return number == 1021 ? kIronvale : number == 1105 ? kDuskfall : 0; }};
    // Declared after list, so list already exists when the mirror's callbacks first run; both
    // callbacks read the list live instead of keeping a copy.
    test::RowMirror mirror{[this] { return rowsOf(list); }, [this](int row) { return list.rowText(row); }};
};

TEST_F(ChannelListTest, MenuCountsOpenClosedAndPlayersPerGame)
{
    list.beginListing();
    list.addGameChannel("#iron1", 1, kIronvale, 0);
    list.addGameChannel("#iron2", 2, 1021, 0);  // an alternative number of Ironvale
    list.addGameChannel("#iron3", 2, kIronvale, 0);
    list.addGameChannel("#lark", 6, kLarkspur, 1);
    list.addGameChannel("#dusk", 2, 1105, 0);
    // 4242 is not mapped, so the add is refused and the channel is neither counted nor findable.
    EXPECT_FALSE(list.addGameChannel("#other", 5, 4242, 0));
    list.addChatChannel(":#lobby", 9);
    list.endListing();

    // Ironvale gathers #iron1, #iron2 and #iron3: 1 + 2 + 2 = 5 players, and only #iron1 counts as
    // open. The Duskfall row comes before Larkspur, not in number order.
    EXPECT_EQ(rowsOf(list), (std::vector<std::string>{"Chat channels", "Ironvale games [ O: 1, C: 2, P: 5 ]",
                                                      "Duskfall games [ O: 0, C: 1, P: 2 ]",
                                                      "Larkspur games [ O: 0, C: 1, P: 6 ]"}));
    EXPECT_EQ(mirror.shown, rowsOf(list));
    EXPECT_EQ(list.label(), "Channels menu");
    // 22 = 1 + 2 + 2 + 6 + 2 + 9; the refused channel adds nothing.
    EXPECT_EQ(list.totalUsers(), 22);
    EXPECT_EQ(list.channelCount(), 6);
    EXPECT_EQ(list.find("other"), nullptr);
    // Lookup ignores case and the leading mark, and the chat channel stored as ":#lobby" is found
    // under "#lobby".
    ASSERT_NE(list.find("IRON2"), nullptr);
    EXPECT_EQ(list.find("iron2")->gameType, kIronvale);
    EXPECT_EQ(list.find("iron2")->bitmapId, 330);
    EXPECT_EQ(list.find("#lobby")->bitmapId, 332);
    EXPECT_EQ(list.find("lark")->bitmapId, 331);
    EXPECT_EQ(list.find("dusk")->bitmapId, 333);

    list.userJoined("#iron1", kIronvale);  // the open channel fills up: the menu follows at once
    EXPECT_EQ(list.rowText(1), "Ironvale games [ O: 0, C: 3, P: 6 ]");
    EXPECT_EQ(mirror.shown, rowsOf(list));
}

TEST_F(ChannelListTest, JoinsAndLeavesMoveTheCounts)
{
    list.beginListing();
    list.addChatChannel("lobby", 2);
    list.endListing();

    // Joins on channels that are not listed create an entry with one user; a join with a game
    // number maps it as the constructor lambda does, so 1021 is stored as Ironvale.
    list.userJoined("#lobby");
    list.userJoined("#fresh");
    list.userJoined("#game", 1021);
    EXPECT_EQ(list.find("lobby")->userCount, 3);
    EXPECT_EQ(list.find("fresh")->userCount, 1);
    EXPECT_TRUE(list.find("game")->isGameChannel);
    EXPECT_EQ(list.find("game")->gameType, kIronvale);
    EXPECT_FALSE(list.find("fresh")->isGameChannel);
    // 3 + 1 + 1 = 5 users over three channels.
    EXPECT_EQ(list.totalUsers(), 5);
    EXPECT_EQ(list.channelCount(), 3);

    list.userLeft("#fresh");  // its last user: the channel goes
    EXPECT_EQ(list.find("fresh"), nullptr);
    EXPECT_EQ(list.channelCount(), 2);
    list.userLeft("#lobby");
    EXPECT_EQ(list.find("lobby")->userCount, 2);
    // Leaving an unknown channel changes neither total.
    list.userLeft("#unknown");
    EXPECT_EQ(list.totalUsers(), 2);
    EXPECT_EQ(list.channelCount(), 2);

    list.setUserCount("#lobby", 7);
    EXPECT_EQ(list.find("lobby")->userCount, 7);
}

TEST_F(ChannelListTest, CountersNeverShowZeroOrBelow)
{
    EXPECT_EQ(list.totalUsersText(), "");
    EXPECT_EQ(list.channelCountText(), "");
    list.userLeft("#nowhere");
    EXPECT_EQ(list.totalUsers(), 0);

    list.addChatChannel("a", 7);
    // The user total is padded to four characters and the channel count to three; a wider number,
    // such as 12352 with five digits, is shown unpadded.
    EXPECT_EQ(list.totalUsersText(), "   7");
    EXPECT_EQ(list.channelCountText(), "  1");
    list.addChatChannel("b", 12345);
    EXPECT_EQ(list.totalUsersText(), "12352");
    list.addChatChannel("c", -4);  // a negative count from the server counts as none
    EXPECT_EQ(list.find("c")->userCount, 0);
    EXPECT_EQ(list.totalUsers(), 12352);
}

TEST_F(ChannelListTest, CountsAtTheLargestIntStayWithinTheLimit)
{
    // Every count given here is clamped to kUserCountLimit, so the menu's player sum of two
    // channels, 2 * kLimit, stays within int.
    constexpr int kHuge = std::numeric_limits<int>::max();
    constexpr int kLimit = ChannelList::kUserCountLimit;
    list.beginListing();
    list.addChatChannel("a", kHuge);
    list.addChatChannel("b", kHuge);
    list.addGameChannel("#g1", kHuge, kIronvale, 0);
    list.addGameChannel("#g2", kHuge, kIronvale, 0);
    list.endListing();
    list.userJoined("#a");
    list.userJoined("#g1", kIronvale);
    list.setUserCount("#b", kHuge);

    EXPECT_EQ(list.find("a")->userCount, kLimit);
    EXPECT_EQ(list.find("g1")->userCount, kLimit);
    // The two joins raise the total by 2 even though both entries were already at the limit and
    // stay there, so the total is kept apart from the entry counts. The expected value is itself
    // computed as an int, so this test relies on 4 * kLimit + 2 fitting in int.
    EXPECT_EQ(list.totalUsers(), 4 * kLimit + 2);
    EXPECT_EQ(list.totalUsersText(), std::to_string(4 * kLimit + 2));
    EXPECT_EQ(list.rowText(1), "Ironvale games [ O: 2, C: 0, P: " + std::to_string(2 * kLimit) + " ]");

    // Leaving lowers #g2 from the limit by one, so the Ironvale player sum drops to 2 * kLimit -
    // 1.
    list.userLeft("#g2");
    EXPECT_EQ(list.rowText(1), "Ironvale games [ O: 2, C: 0, P: " + std::to_string(2 * kLimit - 1) + " ]");
    EXPECT_EQ(mirror.shown, rowsOf(list));
}

TEST_F(ChannelListTest, ViewsShowTheirTypeAfterBackToMenu)
{
    list.addChatChannel("lobby", 3);
    list.addGameChannel("iron", 1, kIronvale, 0);
    list.addChatChannel("talk", 4);

    // Activating a menu row opens that group's view instead of joining; the chat view's mode
    // number equals kChat.
    EXPECT_FALSE(list.activate(0).join);  // "Chat channels"
    EXPECT_EQ(list.viewMode(), kChat);
    EXPECT_EQ(list.label(), "Chat channels");
    EXPECT_EQ(rowsOf(list), (std::vector<std::string>{"Back to menu", "lobby", "talk"}));
    EXPECT_EQ(list.rowOf(*list.find("talk")), 2);
    // A channel outside the current view has row -1.
    EXPECT_EQ(list.rowOf(*list.find("iron")), -1);

    // The new room is appended at the end of the view, and the third leave empties #lobby, whose
    // row is then removed.
    list.userJoined("#newroom");  // a channel seen first through a join shows in its view
    list.userLeft("#lobby");
    list.userLeft("#lobby");
    list.userLeft("#lobby");
    EXPECT_EQ(rowsOf(list), (std::vector<std::string>{"Back to menu", "talk", "newroom"}));
    EXPECT_EQ(mirror.shown, rowsOf(list));

    // In a channel view, activating a channel row asks to join it; row 0 is always "Back to menu".
    const ChannelActivation join = list.activate(1);
    EXPECT_TRUE(join.join);
    EXPECT_EQ(join.channel, "talk");

    list.activate(0);
    EXPECT_EQ(list.viewMode(), 0);
    // Mode 1 lists chat and game channels together in the order they were first seen.
    list.setViewMode(1);
    EXPECT_EQ(rowsOf(list), (std::vector<std::string>{"Back to menu", "iron", "talk", "newroom"}));
    EXPECT_EQ(list.label(), "All channels");
}

TEST_F(ChannelListTest, ListingRefillsTheViewAndDropsChannelsNotListedAgain)
{
    list.addChatChannel("old", 2);
    list.addChatChannel("kept", 3);
    list.setViewMode(kChat);
    list.setRowSelected(1, true);
    list.setTopRow(1);

    list.beginListing();
    EXPECT_TRUE(list.listing());
    // While a listing arrives the view shows only its back row, totals read zero and the selection
    // is dropped, yet old entries stay findable until endListing.
    EXPECT_EQ(rowsOf(list), std::vector<std::string>{"Back to menu"});
    EXPECT_EQ(list.totalUsers(), 0);
    EXPECT_EQ(list.channelCount(), 0);
    EXPECT_TRUE(list.selectedChannels().empty());

    list.addChatChannel("kept", 5);
    list.addGameChannel("lark", 3, kLarkspur, 0);
    list.addChatChannel("new", 1);
    EXPECT_FALSE(list.activate(1).join);  // no joining while the listing arrives
    EXPECT_EQ(list.find("old")->userCount, 2);

    list.endListing();
    EXPECT_FALSE(list.listing());
    // endListing drops every entry that was not listed again, while the view mode and top row
    // survive. Totals are 5 + 3 + 1 = 9 from the new listing only.
    EXPECT_EQ(list.find("old"), nullptr);
    EXPECT_EQ(rowsOf(list), (std::vector<std::string>{"Back to menu", "kept", "new"}));
    EXPECT_EQ(mirror.shown, rowsOf(list));
    EXPECT_EQ(list.viewMode(), kChat);
    EXPECT_EQ(list.topRow(), 1);
    EXPECT_EQ(list.totalUsers(), 9);
    EXPECT_EQ(list.channelCount(), 3);
    EXPECT_TRUE(list.activate(2).join);

    list.setRowSelected(1, true);
    list.setRowSelected(2, true);
    EXPECT_EQ(list.selectedChannels(), (std::vector<std::string>{"kept", "new"}));
    // clear empties the entries and returns to the menu, whose game rows stay, with zero counts.
    list.clear();
    EXPECT_EQ(list.entryCount(), 0u);
    EXPECT_EQ(list.viewMode(), 0);
    EXPECT_EQ(rowsOf(list)[1], "Ironvale games [ O: 0, C: 0, P: 0 ]");
}

// A LIST of many channels with a fresh listing over it: rows stay in listing order and each
// entry knows its row.
TEST_F(ChannelListTest, BigListingKeepsRowsInOrder)
{
    list.setViewMode(1);
    // Round 0 lists c0 to c2999; round 1 lists only the odd names, c1, c3 up to c2999, which is
    // 1500 channels. So row r holds c(2r - 1): row 1 holds c1 and row 1500 holds c2999.
    for (int round = 0; round < 2; ++round) {
        list.beginListing();
        for (int i = round; i < 3000; i += 1 + round)
            list.addChatChannel("c" + std::to_string(i), i % 7 + 1);
        list.endListing();
    }
    ASSERT_EQ(list.rowCount(), 1 + 1500);
    for (int row = 1; row < list.rowCount(); ++row) {
        const ChannelEntry* entry = list.rowAt(row).entry;
        ASSERT_EQ(entry->channelName, "c" + std::to_string(1 + 2 * (row - 1)));
        ASSERT_EQ(list.rowOf(*entry), row);
    }
    EXPECT_EQ(mirror.shown, rowsOf(list));
}

// The checks run in this order: the first flag off gives message 445; an unmapped game with the
// second flag off gives 480; a missing product record gives 498. A record whose version is not
// confirmed leads to CheckVersion, and only a confirmed one to Join.
TEST(GameJoinRules, RefusalsComeBeforeAnythingIsSent)
{
    ProductRecord installed;
    installed.sku = kIronvale;
    EXPECT_EQ(decideGameJoin(kIronvale, 0, false, true, nullptr).messageId, 445);
    EXPECT_EQ(decideGameJoin(4242, 0, true, false, nullptr).messageId, 480);
    EXPECT_EQ(decideGameJoin(kDuskfall, 0, true, true, nullptr).messageId, 498);
    EXPECT_EQ(decideGameJoin(kIronvale, 0, true, true, &installed).step, GameJoinStep::CheckVersion);

    installed.versionConfirmed = true;
    const GameJoinDecision join = decideGameJoin(kIronvale, 0, true, true, &installed);
    EXPECT_EQ(join.step, GameJoinStep::Join);
    EXPECT_FALSE(join.askLocalPlayers);

    installed.sku = kLarkspur;
    // Only Larkspur with a second argument of 0 asks for local players.
    EXPECT_TRUE(decideGameJoin(kLarkspur, 0, true, true, &installed).askLocalPlayers);
    EXPECT_FALSE(decideGameJoin(kLarkspur, 1, true, true, &installed).askLocalPlayers);
}

TEST(WindowTitle, NamesTheChannelWithItsAmpersandsDoubled)
{
    std::string title;
    // An empty channel name gives the bare title.
    ASSERT_TRUE(windowTitle("", title));
    EXPECT_EQ(title, "Quorvane Chat");
    // The leading mark is dropped and each ampersand is doubled.
    ASSERT_TRUE(windowTitle("#R&D", title));
    EXPECT_EQ(title, "Quorvane Chat - Current channel is R&&D");

    // 240 ampersands would double to 480 characters, so the call fails and the earlier title is
    // kept.
    EXPECT_FALSE(windowTitle("#" + std::string(240, '&'), title));  // would not fit: unchanged
    EXPECT_EQ(title, "Quorvane Chat - Current channel is R&&D");
}

}  // namespace
}  // namespace tavlo

/*
 * Tests UserList, which keys users by name ignoring case and the "@" and "+" marks. It shows them
 * as rows, sorted by display string or kept in insertion order, and reports row changes to a
 * RowListener and own-operator and selection changes to a UserListHost. RowMirror follows only
 * those notifications, so matching its rows against the list proves every change was announced.
 * clear(true) starts a names refill: entries stay but rows hide until removeUnlisted drops the
 * entries not added again and shows the rest in one reset.
 */
#include "RowMirror.h"

#include "chatui/UserList.h"
#include "net/NicknameList.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <random>
#include <sstream>

namespace tavlo {
namespace {

class RecordingHost : public UserListHost {
public:
    // "Me" is the own nickname, so "me" and "ME" in the tests are the user.
    std::string ownNickname() const override { return "Me"; }
    void ownOperatorChanged(bool isOperator) override { operatorChanges.push_back(isOperator); }
    void selectionEmptied() override { ++notices; }

    std::vector<bool> operatorChanges;
    int notices = 0;
};

// Rows are read through entryAt, as a view would read them.
std::vector<std::string> rowsOf(const UserList& list)
{
    std::vector<std::string> rows;
    for (int row = 0; row < list.rowCount(); ++row)
        rows.push_back(list.entryAt(row)->displayString());
    return rows;
}

class UserListTest : public ::testing::Test {
protected:
    UserListTest()
    {
        // Host and listener are set before any update so that no notification is missed.
        list.setHost(&host);
        list.setListener(&mirror);
    }

    // Returns -1 for a name that is not listed.
    int rowOf(const std::string& name) const { return list.find(name) ? list.listIndex(*list.find(name)) : -1; }

    SquelchList squelch;
    UserList list{squelch, true};
    RecordingHost host;
    // The mirror reads the rows as it is built, so it must be declared after list.
    test::RowMirror mirror{[this] { return rowsOf(list); },
                           [this](int row) { return list.entryAt(row)->displayString(); }};
};

// Each step: "add NAME", "remove NAME", "rename OLD NEW" or "mode SIGN CHAR NAME".
struct UpdateCase {
    const char* title;
    std::vector<std::string> steps;
    std::vector<std::string> rows;
};

class UserListUpdates : public UserListTest, public ::testing::WithParamInterface<UpdateCase> {};

TEST_P(UserListUpdates, RowsShowMarksInListOrder)
{
    for (const auto& step : GetParam().steps) {
        std::istringstream words(step);
        std::string verb, a, b, c;
        // The mode step passes the first character of its sign and mode words.
        words >> verb >> a >> b >> c;
        if (verb == "add")
            list.addUser(a);
        else if (verb == "remove")
            list.removeUser(a, true);
        else if (verb == "rename")
            list.renameUser(a, b);
        else
            list.applyMode(a[0], b[0], c);
    }
    EXPECT_EQ(rowsOf(list), GetParam().rows);
    EXPECT_EQ(mirror.shown, GetParam().rows);
}

// Rows sort by display string, so "+" comes before "@" and both come before letters. A second add
// keeps the first spelling but takes the new mark, "+@carl" shows as "@+carl", mode letters ignore
// case, other modes and signs change nothing, and a renamed entry takes the new spelling.
INSTANTIATE_TEST_SUITE_P(
    Table, UserListUpdates,
    ::testing::Values(
        UpdateCase{"prefixes", {"add carl", "add @anna", "add +bob"}, {"+bob", "@anna", "carl"}},
        UpdateCase{"names ignore case and marks", {"add anna", "add @ANNA", "add +Anna"}, {"+anna"}},
        UpdateCase{"op then voice", {"add bob", "mode + o bob", "mode + v @BOB"}, {"@+bob"}},
        UpdateCase{"both marks in one name", {"add @+bob", "add +@carl"}, {"@+bob", "@+carl"}},
        UpdateCase{"mode off", {"add @bob", "add +anna", "mode - o bob", "mode - V anna"}, {"anna", "bob"}},
        UpdateCase{"other modes ignored", {"add bob", "mode + b bob", "mode * o bob"}, {"bob"}},
        UpdateCase{"rename keeps marks", {"add @anna", "add +bob", "rename anna zed", "rename bob Al"},
                   {"+Al", "@zed"}},
        UpdateCase{"rename onto a listed name", {"add anna", "add bob", "rename anna BOB"}, {"BOB"}},
        UpdateCase{"remove", {"add anna", "add @bob", "remove @bob", "remove nobody"}, {"anna"}},
        UpdateCase{"a lone mark is no name", {"add @", "add +", "add "}, {}}),
    [](const auto& info) {
        std::string name = info.param.title;
        // gtest accepts only letters, digits and underscores in parameter names, so every other
        // character of the title becomes "_".
        std::replace_if(name.begin(), name.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
        return name;
    });

TEST_F(UserListTest, ModeOrRenameOfAnUnlistedNameReportsIt)
{
    list.addUser("anna");
    // Mode and rename return false for an unlisted name. An ignored mode on a listed name still
    // returns true.
    EXPECT_FALSE(list.applyMode('+', 'o', "bob"));
    EXPECT_FALSE(list.renameUser("bob", "carl"));
    EXPECT_TRUE(list.applyMode('+', 'b', "anna"));
    EXPECT_EQ(rowsOf(list), std::vector<std::string>{"anna"});
}

TEST_F(UserListTest, OwnOperatorStatusFollowsModes)
{
    list.addUser("me");
    list.addUser("anna");
    list.applyMode('+', 'o', "anna");
    // "ME" matches the own nickname. Only the user's own changes reach the host, while
    // operatorCount also counts anna.
    list.applyMode('+', 'o', "ME");
    list.applyMode('-', 'o', "me");
    EXPECT_EQ(host.operatorChanges, (std::vector<bool>{true, false}));
    EXPECT_EQ(list.operatorCount(), 1);
}

TEST_F(UserListTest, NoticeOnlyWhenTheLastSelectedUserLeavesWithNotify)
{
    for (const char* name : {"anna", "bob", "carl", "dora"})
        list.addUser(name);
    list.toggleSelected(rowOf("anna"));
    list.toggleSelected(rowOf("bob"));
    list.toggleSelected(rowOf("dora"));

    // A notice comes only when a removal with notify true leaves nothing selected.
    list.removeUser("anna", true);  // bob and dora still selected
    list.removeUser("carl", true);  // not selected
    EXPECT_EQ(host.notices, 0);
    list.removeUser("bob", false);  // the user's own kick: no notice
    EXPECT_EQ(host.notices, 0);
    list.removeUser("dora", true);
    EXPECT_EQ(host.notices, 1);
    EXPECT_EQ(list.selectedCount(), 0u);
}

TEST_F(UserListTest, SquelchSurvivesClearingAndIsLiftedByOperatorStatus)
{
    list.addUser("+bob");
    // Marks and case are ignored, and true means the user is now squelched.
    EXPECT_TRUE(list.toggleSquelch("@Bob"));
    EXPECT_TRUE(list.find("bob")->isSquelched());

    // clear(false) drops the entries but the squelch list survives, so an entry added again comes
    // back squelched.
    list.clear(false);
    EXPECT_EQ(list.entryCount(), 0);
    EXPECT_TRUE(list.isSquelched("BOB"));
    list.addUser("BOB");
    EXPECT_TRUE(list.find("bob")->isSquelched());

    // Operator status lifts the squelch both on the entry and in the squelch list.
    list.applyMode('+', 'o', "bob");
    EXPECT_FALSE(list.find("bob")->isSquelched());
    EXPECT_FALSE(list.isSquelched("bob"));

    list.toggleSquelch("ghost");  // not listed: only the squelch list changes
    EXPECT_TRUE(list.isSquelched("+ghost"));
    // A second toggle lifts it and returns false.
    EXPECT_FALSE(list.toggleSquelch("ghost"));
    EXPECT_FALSE(list.isSquelched("ghost"));
}

TEST_F(UserListTest, SelectedNamesKeepMarksInRowOrderAndMakeTheTargetList)
{
    for (const char* name : {"zed", "@anna", "+bob", "carl"})
        list.addUser(name);
    list.toggleSelected(rowOf("zed"));
    list.toggleSelected(rowOf("anna"));
    list.toggleSelected(rowOf("bob"));
    list.toggleSelected(rowOf("carl"));
    list.toggleSelected(rowOf("carl"));  // a second click deselects

    const std::vector<std::string> names = list.selectedNames();
    // Names come with their marks, in row order. targetList drops the marks and joins the names
    // with commas.
    EXPECT_EQ(names, (std::vector<std::string>{"+bob", "@anna", "zed"}));
    EXPECT_EQ(targetList(names), "bob,anna,zed");
    EXPECT_TRUE(list.find("anna")->selected);

    list.applyMode('-', 'o', "anna");  // moves the row; the selection stays with the user
    EXPECT_TRUE(list.find("anna")->selected);
    EXPECT_EQ(list.selectedNames(), (std::vector<std::string>{"+bob", "anna", "zed"}));
}

TEST_F(UserListTest, FreshNamesListKeepsEntriesAndDropsThoseNotBack)
{
    for (const char* name : {"anna", "bob", "carl", "dora"})
        list.addUser(name);
    list.toggleSelected(rowOf("bob"));
    // The top row survives clear(true).
    list.setTopRow(2);

    list.clear(true);
    EXPECT_EQ(list.rowCount(), 0);
    EXPECT_EQ(list.entryCount(), 4);
    EXPECT_EQ(list.topRow(), 2);
    // While refilling, no entry has a row.
    EXPECT_EQ(list.listIndex(*list.find("anna")), -1);

    list.addUser("@carl");
    list.addUser("bob");
    list.addUser("dora");
    // A user who leaves during the refill is left out of it.
    list.removeUser("dora", true);  // a part in the middle of the burst
    list.addUser("zed");
    // A mode change during the refill shows once the refill ends.
    list.applyMode('+', 'v', "zed");
    EXPECT_EQ(list.rowCount(), 0);  // the refill shows at its end, in one reset
    list.removeUnlisted();
    // anna never came back and is dropped. dora left during the refill.
    EXPECT_EQ(rowsOf(list), (std::vector<std::string>{"+zed", "@carl", "bob"}));
    EXPECT_EQ(mirror.shown, rowsOf(list));
    EXPECT_EQ(list.listIndex(*list.find("bob")), 2);
    // bob keeps his selection through the refill, so no notice is given.
    EXPECT_TRUE(list.find("bob")->selected);
    EXPECT_EQ(list.find("anna"), nullptr);
    EXPECT_EQ(list.entryCount(), 3);
    EXPECT_EQ(host.notices, 0);

    list.addUser("anna");  // after the refill, rows come at once again
    // After the refill an add gets its row at once: "anna" lands between "@carl" and "bob", at row
    // 2.
    EXPECT_EQ(list.listIndex(*list.find("anna")), 2);
}

TEST_F(UserListTest, LastClickedIsForgottenWhenTheUserLeaves)
{
    list.addUser("anna");
    list.addUser("bob");
    list.setLastClicked(rowOf("bob"));
    ASSERT_NE(list.lastClicked(), nullptr);
    EXPECT_EQ(list.lastClicked()->name, "bob");
    list.removeUser("bob", true);
    // Removing the last-clicked user forgets the click.
    EXPECT_EQ(list.lastClicked(), nullptr);
    list.setLastClicked(7);
    // A row past the end gives no last-clicked user either.
    EXPECT_EQ(list.lastClicked(), nullptr);
}

TEST_F(UserListTest, SubEntriesMoveWithTheirOwner)
{
    list.addUser("me");
    list.addUser("anna");
    // "North" repeats "north" when case is ignored, and the empty name is skipped. A second call
    // appends to the same block under the owner.
    list.addSubEntries("me", {"north", "south", "North", ""});
    list.addSubEntries("me", {"east"});
    EXPECT_EQ(rowsOf(list), (std::vector<std::string>{"anna", "me", "north", "south", "east"}));
    // The owner is looked up ignoring case.
    EXPECT_EQ(list.subEntriesOf("ME"), (std::vector<std::string>{"north", "south", "east"}));
    EXPECT_TRUE(list.entryAt(2)->isSubEntry());
    EXPECT_EQ(list.entryAt(2)->parentName(), "me");

    list.applyMode('+', 'o', "me");  // "@me" sorts first: its block moves with it
    EXPECT_EQ(rowsOf(list), (std::vector<std::string>{"@me", "north", "south", "east", "anna"}));
    // The block's move must reach the mirror as notifications too.
    EXPECT_EQ(mirror.shown, rowsOf(list));
    // topLevelNames leaves out sub entries and shows owners without marks.
    EXPECT_EQ(list.topLevelNames(), (std::vector<std::string>{"me", "anna"}));
    EXPECT_EQ(list.firstOperator(), "me");

    list.setSubEntryTexts("me", {"south", "nowhere"}, {"ready", "lost"});
    // Texts are set only on existing sub entries, so "nowhere" is ignored. A missing text or entry
    // reads as "".
    EXPECT_EQ(list.getSubEntryTexts("me", {"south", "north", "nowhere"}),
              (std::vector<std::string>{"ready", "", ""}));
    // An owner owns itself and its sub entries, names compared ignoring case.
    EXPECT_TRUE(list.isOwnedBy("me", "SOUTH"));
    EXPECT_TRUE(list.isOwnedBy("me", "me"));
    EXPECT_FALSE(list.isOwnedBy("anna", "south"));

    EXPECT_TRUE(list.setBitmap("me", "east", 340));
    // A bitmap is set per sub entry. Owners keep kDefaultUserBitmap, and -1 means no such owner or
    // no such sub entry under that owner.
    EXPECT_EQ(list.bitmapOf("me", "east"), 340);
    EXPECT_EQ(list.bitmapOf("me"), kDefaultUserBitmap);
    EXPECT_EQ(list.bitmapOf("nobody"), -1);
    EXPECT_EQ(list.bitmapOf("anna", "east"), -1);
    EXPECT_TRUE(list.hasBitmap(340));
    EXPECT_FALSE(list.hasBitmap(341));

    list.clear(true);  // a fresh names list brings the owner back with its players
    list.addUser("anna");
    list.addUser("@me");
    // When the refill ends, the sub entries are shown again under "@me".
    list.removeUnlisted();
    EXPECT_EQ(rowsOf(list), (std::vector<std::string>{"@me", "north", "south", "east", "anna"}));

    list.removeSubEntries("me");
    EXPECT_EQ(rowsOf(list), (std::vector<std::string>{"@me", "anna"}));
    EXPECT_EQ(mirror.shown, rowsOf(list));

    list.addSubEntries("visitor", {"one"});  // a missing owner is created
    // Removing the owner takes its sub entries with it.
    list.removeUser("visitor", true);
    EXPECT_EQ(rowsOf(list), (std::vector<std::string>{"@me", "anna"}));
}

TEST_F(UserListTest, FurtherPlayersAreSelectableAndForgottenWithTheirOwner)
{
    list.addUser("me");
    list.addUser("anna");
    list.addSubEntries("me", {"north", "south"});
    list.addSubEntries("anna", {"west"});
    // Rows are searched by exact name here, so that sub entries can be found too.
    const auto rowOf = [&](const std::string& name) {
        for (int row = 0; row < list.rowCount(); ++row)
            if (list.entryAt(row)->name == name)
                return row;
        return -1;
    };
    list.toggleSelected(rowOf("north"));
    EXPECT_EQ(list.selectedNames(), (std::vector<std::string>{"north"}));
    list.toggleSelected(rowOf("west"));
    EXPECT_EQ(list.selectedCount(), 2u);
    // Their owners go: no selection may outlive its row.
    list.removeSubEntries("me");
    EXPECT_EQ(list.selectedNames(), (std::vector<std::string>{"west"}));
    // Removing anna also drops the selected "west" below her, even with notify false.
    list.removeUser("anna", false);
    EXPECT_EQ(list.selectedCount(), 0u);
    EXPECT_TRUE(list.selectedNames().empty());
}

TEST_F(UserListTest, TextsAreKeptWithinTheirBounds)
{
    const std::string longName(100, 'n');
    list.addUser("@" + longName);
    // The name is cut to 80 characters after its mark is removed.
    EXPECT_EQ(list.find(longName)->name.size(), 80u);
    list.addSubEntries("anna", {"a-very-long-player-name"});
    // A sub entry name is cut to 12 characters, and the missing owner anna is created.
    EXPECT_EQ(list.subEntriesOf("anna"), std::vector<std::string>{"a-very-long-"});
    list.setSubEntryTexts("anna", {"a-very-long-"}, {std::string(300, 'x')});
    // A sub entry text is cut to 255 characters.
    EXPECT_EQ(list.getSubEntryTexts("anna", {"a-very-long-"}).front().size(), 255u);
    list.setShortText("anna", "0123456789abc");
    // The short text is cut to 10 characters.
    EXPECT_EQ(list.find("anna")->shortText(), "0123456789");
}

// Rows after a long run of mixed updates against a plain sorted copy: order, each entry's row,
// and what a view that only follows the notifications shows.
TEST(UserListOrder, MatchesASimpleReferenceAfterAMixedBurst)
{
    // The same run is checked with a sorted list and with an insertion-order list.
    for (const bool sorted : {true, false}) {
        SquelchList squelch;
        UserList list(squelch, sorted);
        test::RowMirror mirror([&] { return rowsOf(list); },
                               [&](int row) { return list.entryAt(row)->displayString(); });
        list.setListener(&mirror);

        std::vector<std::pair<std::string, std::string>> reference;  // (name, display string)
        // Lower-cases a display string, so the reference is sorted with case ignored.
        auto keyOf = [](std::string text) {
            std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
            return text;
        };
        auto findRef = [&](const std::string& name) {  // the names are all lower case
            return std::find_if(reference.begin(), reference.end(), [&](const auto& item) { return item.first == name; });
        };
        // Fixed seeds make the run the same every time.
        std::mt19937 random(sorted ? 7 : 11);
        const char* marks[] = {"", "@", "+"};
        for (int step = 0; step < 4000; ++step) {
            // 700 names over 4000 steps make names repeat. Half the steps add, a quarter remove,
            // and the rest voice a name that is listed.
            const std::string name = "u" + std::to_string(random() % 700);
            const int what = static_cast<int>(random() % 4);
            auto found = findRef(name);
            if (what <= 1) {
                const std::string mark = marks[random() % 3];
                list.addUser(mark + name);
                if (found == reference.end())
                    reference.emplace_back(name, mark + name);
                else
                    found->second = mark + found->first;
            } else if (what == 2) {
                list.removeUser(name, false);
                if (found != reference.end())
                    reference.erase(found);
            } else if (found != reference.end()) {
                list.applyMode('+', 'v', name);
                if (found->second.find('+') == std::string::npos)
                    found->second.insert(found->second[0] == '@' ? 1 : 0, "+");
            }
        }
        // A fresh names list over it brings back a part of the users, a few with new marks,
        // while some leave in the middle of it.
        list.clear(true);
        std::shuffle(reference.begin(), reference.end(), random);
        // Two thirds of the users come back in shuffled order.
        reference.resize(reference.size() * 2 / 3);
        for (std::size_t i = 0; i < reference.size(); ++i) {
            auto& [name, shown] = reference[i];
            // Every fifth user gets "@". The others keep their first mark only, so "@+u3" comes
            // back as "@u3".
            const char mark = i % 5 == 0 ? '@' : shown[0];  // a names reply gives one mark at most
            shown = (mark == '@' || mark == '+' ? std::string(1, mark) : std::string()) + name;
            list.addUser(shown);
        }
        std::vector<std::pair<std::string, std::string>> stayed;
        for (std::size_t i = 0; i < reference.size(); ++i) {
            // Every ninth user is added again and then leaves during the refill.
            if (i % 9 == 0)
                list.removeUser(reference[i].first, false);
            else
                stayed.push_back(reference[i]);
        }
        reference = stayed;
        list.removeUnlisted();
        // The sorted list must match the reference sorted ignoring case. The insertion-order list
        // must keep the order of the refill adds.
        if (sorted)
            std::sort(reference.begin(), reference.end(),
                      [&](const auto& a, const auto& b) { return keyOf(a.second) < keyOf(b.second); });

        std::vector<std::string> expected;
        for (const auto& item : reference)
            expected.push_back(item.second);
        ASSERT_EQ(rowsOf(list), expected) << (sorted ? "sorted" : "insertion order");
        EXPECT_EQ(mirror.shown, expected);
        // Each entry's listIndex must equal its row.
        for (std::size_t row = 0; row < reference.size(); ++row)
            ASSERT_EQ(list.listIndex(*list.find(reference[row].first)), static_cast<int>(row));
    }
}

}  // namespace
}  // namespace tavlo

/*
 * Checks the Ironvale join panel against a fake lobby host that records the option strings it
 * sends, the bitmaps and colours it gives list entries, and the message boxes it shows. Most tests
 * open the panel through openIn and then feed it received option strings of the form "sender
 * KEY=value ...". They then check the game settings, labels, host type and colour, and outgoing
 * strings that result. Together the cases cover opening, the expansion archive, operator-only
 * options, colour clashes, refused presses, saved strings and malformed items.
 */
#include "FakeLobbyHost.h"
#include "support/TestEnvironment.h"
#include "lobby/ironvale/IronvaleCaptions.h"
#include "lobby/ironvale/IronvaleJoinPanel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tavlo::test {
namespace {

class IronvaleJoinPanelTest : public TestEnvironment {
protected:
    // Opens the panel in a channel of `users` users whose operator is the host "ann".
    void openIn(int users, std::string_view saved = {})
    {
        host.users = users;
        host.operators = {"ann"};
        ASSERT_TRUE(panel.open(saved));
        // Records are cleared after opening so that later assertions see only what the test itself
        // causes, not the opening's sends.
        host.clearRecords();
    }

    FakeLobbyHost host;
    // The panel takes the host by reference and must be declared after it, because members are
    // built in declaration order.
    IronvaleJoinPanel panel{host, "bob"};
};

TEST_F(IronvaleJoinPanelTest, OpeningSendsColourZeroThenTheFullJoinerString)
{
    host.users = 2;
    ASSERT_TRUE(panel.open());
    // Opening sends the colour alone first and then the full joiner string; TYPE=0 because the
    // host folder holds no expansion archive.
    EXPECT_EQ(host.sent, (std::vector<std::string>{"COLR=0", "PNAM='bob' SIDE=0 COLR=0 TYPE=0 "}));
    EXPECT_EQ(host.bitmaps.at("bob"), 322);
    EXPECT_EQ(host.colours.at("bob"), listColour(128, 128, 0));
    EXPECT_EQ(panel.valueText(IronvaleValue::Credits), "3000");
    EXPECT_EQ(panel.scenarioTitle(), "Border Skirmish");
    EXPECT_EQ(panel.toggleLabel(IronvaleToggle::AI), "AI OFF");
    EXPECT_EQ(panel.caption(LobbyText::Scenario), "Scenario:");
    EXPECT_EQ(panel.gameSettings(), IronvaleGameSettings{});
}

TEST_F(IronvaleJoinPanelTest, TheExpansionArchiveMakesTypeOne)
{
    // An "xp-001.pak" file in the host's folder is enough to make the joiner report TYPE=1.
    writeFile(path("xp-001.pak"), "archive");
    host.folder = root();
    IronvaleJoinPanel expanded{host, "bob"};
    ASSERT_TRUE(expanded.open());
    EXPECT_EQ(host.sent.back(), "PNAM='bob' SIDE=0 COLR=0 TYPE=1 ");
}

TEST_F(IronvaleJoinPanelTest, TheHostsOptionsAreShownAndStartedWith)
{
    openIn(2);
    panel.applyReceivedOptions(
        "ann PNAM='ann' SIDE=1 COLR=2 UCNT=09 TLVL=5 CRED=7000 BASE=0 CRAT=1 VRDT=1 ARTI=2 SCEN=70 TYPE=1 ");
    // The value text keeps the received digits "09", while the settings hold the number 9.
    EXPECT_EQ(panel.valueText(IronvaleValue::UnitCount), "09");
    EXPECT_EQ(panel.toggleLabel(IronvaleToggle::Bases), "Bases OFF");
    EXPECT_EQ(panel.toggleLabel(IronvaleToggle::Verdite), "Verdite ON");
    // ARTI=2 labels the AI toggle "Cap The Flag" and sets aiMode to CaptureTheFlag.
    EXPECT_EQ(panel.toggleLabel(IronvaleToggle::AI), "Cap The Flag");
    EXPECT_EQ(panel.scenarioTitle(), "Vantor Outpost");
    EXPECT_EQ(panel.hostType(), 1);
    EXPECT_EQ(panel.hostColour(), 2);
    EXPECT_EQ(host.bitmaps.at("ann"), 320);
    EXPECT_EQ(host.colours.at("ann"), listColour(0, 0, 112));
    EXPECT_EQ(panel.gameSettings(), (IronvaleGameSettings{.unitCount = 9, .techLevel = 5, .credits = 7000, .bases = 0,
                                                          .crates = 1, .verdite = 1, .aiMode = IronvaleAiMode::CaptureTheFlag, .scenario = 70}));
    // Applying received options never sends anything back when the joiner's colour is not hit.
    EXPECT_TRUE(host.sent.empty());

    // SCEN=11 is in neither table and changes nothing; SCEN=52 is an expansion scenario.
    panel.applyReceivedOptions("ann SCEN=11 ");
    EXPECT_EQ(panel.scenarioNumber(), 70);
    panel.applyReceivedOptions("ann SCEN=52 ");
    EXPECT_EQ(panel.scenarioTitle(), "Glasswood");
}

TEST_F(IronvaleJoinPanelTest, OnlyTheOperatorSetsTheGameOptionsWhileEveryoneMarksSideAndColour)
{
    openIn(3);
    // "carl" is not the operator, so his game options and TYPE are ignored, yet his list entry
    // still gets the bitmap and colour for his side and colour.
    panel.applyReceivedOptions("carl PNAM='carl' SIDE=1 COLR=4 UCNT=40 BASE=0 ARTI=1 SCEN=70 TYPE=1 ");
    EXPECT_EQ(panel.gameSettings(), IronvaleGameSettings{});
    EXPECT_EQ(panel.hostType(), 0);
    EXPECT_EQ(host.bitmaps.at("carl"), 320);
    EXPECT_EQ(host.colours.at("carl"), listColour(0, 128, 0));
    // Every COLR counts as the host's colour, whoever sent it.
    EXPECT_EQ(panel.hostColour(), 4);
}

struct ClashCase {
    int own;
    int received;
    int after;
    std::vector<std::string> sent;
};

class IronvaleJoinClashTest : public IronvaleJoinPanelTest, public ::testing::WithParamInterface<ClashCase> {};

TEST_P(IronvaleJoinClashTest, TheHostsColourPushesTheJoinerToTheNextOne)
{
    const ClashCase& c = GetParam();
    openIn(2);
    // pressColour returns true when the colour is taken; the records are cleared so only the
    // clash's reply is checked.
    ASSERT_TRUE(panel.pressColour(c.own));
    host.clearRecords();
    panel.applyReceivedOptions("ann COLR=" + std::to_string(c.received) + " ");
    EXPECT_EQ(panel.colour(), c.after);
    EXPECT_EQ(host.sent, c.sent);
    EXPECT_EQ(panel.hostColour(), c.received);
    // A colour pushed aside by a clash shows no box.
    EXPECT_TRUE(host.boxes.empty());
}

// Each case gives own colour, host's colour, colour after and the strings sent: a match moves to
// the next colour and 5 wraps to 0, while a different or out-of-range host colour leaves the
// joiner alone and sends nothing.
INSTANTIATE_TEST_SUITE_P(Colours, IronvaleJoinClashTest, ::testing::Values(
    ClashCase{3, 3, 4, {"COLR=4"}},
    ClashCase{5, 5, 0, {"COLR=0"}},
    ClashCase{0, 0, 1, {"COLR=1"}},
    ClashCase{2, 4, 2, {}},
    ClashCase{2, 9, 2, {}}));

TEST_F(IronvaleJoinPanelTest, TheHostsColourIsRefusedAndAnOutOfRangeColourPaintsBlack)
{
    openIn(2);
    // COLR=9 is outside the list colours, so ann's entry is painted 0, yet the host colour still
    // records 9.
    panel.applyReceivedOptions("ann COLR=9 ");
    EXPECT_EQ(host.colours.at("ann"), 0u);
    EXPECT_EQ(panel.hostColour(), 9);

    panel.applyReceivedOptions("ann COLR=3 ");
    host.clearRecords();
    // Pressing the host's colour is refused with a box, sends nothing and leaves the joiner on
    // colour 0.
    EXPECT_FALSE(panel.pressColour(3));
    EXPECT_EQ(host.boxes, (std::vector<std::string>{"Error: That is the host's color!"}));
    EXPECT_TRUE(host.sent.empty());
    EXPECT_EQ(panel.colour(), 0);

    EXPECT_TRUE(panel.pressColour(5));
    EXPECT_EQ(host.sent, (std::vector<std::string>{"COLR=5"}));
    EXPECT_EQ(host.colours.at("bob"), listColour(128, 128, 128));
}

TEST_F(IronvaleJoinPanelTest, SideIsSentOnlyWithOthersAndNothingActsOnceStarting)
{
    // With one user in the channel the side press only repaints the joiner's own entry; SIDE is
    // sent once a second user is present.
    openIn(1);
    panel.pressSide(1);
    EXPECT_TRUE(host.sent.empty());
    EXPECT_EQ(host.bitmaps.at("bob"), 320);

    host.users = 2;
    panel.pressSide(0);
    EXPECT_EQ(host.sent, (std::vector<std::string>{"SIDE=0"}));

    // After gameStarting, presses change nothing and send nothing, so the full string still holds
    // the side 0 pressed earlier.
    panel.gameStarting();
    host.clearRecords();
    panel.pressSide(1);
    EXPECT_FALSE(panel.pressColour(4));
    EXPECT_TRUE(host.sent.empty());
    EXPECT_FALSE(panel.controlsEnabled());
    EXPECT_EQ(panel.fullOptionString(), "PNAM='bob' SIDE=0 COLR=0 TYPE=0 ");
}

TEST_F(IronvaleJoinPanelTest, SavedStringIsAppliedByPositionAndSent)
{
    // The saved string's values are taken by position, giving side 1 and colour 3.
    openIn(1, "PNAM='bob' SIDE=1 COLR=3 TYPE=0 ");
    EXPECT_EQ(panel.side(), 1);
    EXPECT_EQ(panel.colour(), 3);

    FakeLobbyHost againHost;
    IronvaleJoinPanel again{againHost, "bob"};
    ASSERT_TRUE(again.open(panel.fullOptionString()));
    EXPECT_EQ(againHost.sent, (std::vector<std::string>{"PNAM='bob' SIDE=1 COLR=3 TYPE=0 "}));
    EXPECT_EQ(againHost.bitmaps.at("bob"), 320);

    FakeLobbyHost oddHost;
    IronvaleJoinPanel odd{oddHost, "bob"};
    // SIDE=x is not a number and COLR=6 is out of range, so neither is taken and the defaults are
    // sent.
    ASSERT_TRUE(odd.open("PNAM='bob' SIDE=x COLR=6"));
    EXPECT_EQ(oddHost.sent, (std::vector<std::string>{"PNAM='bob' SIDE=0 COLR=0 TYPE=0 "}));
}

struct BadHostItem {
    std::string payload;
};

// Prints only the payload so that failing cases name the item that was fed.
void PrintTo(const BadHostItem& c, std::ostream* out) { *out << ::testing::PrintToString(c.payload); }

class IronvaleJoinBadInputTest : public IronvaleJoinPanelTest, public ::testing::WithParamInterface<BadHostItem> {};

TEST_P(IronvaleJoinBadInputTest, IsSkippedAndTheRestApplied)
{
    openIn(2);
    // Each bad item sits before a valid TLVL=5 to show that it is skipped and parsing goes on.
    panel.applyReceivedOptions("ann " + GetParam().payload + " TLVL=5 ");
    IronvaleGameSettings expected;
    expected.techLevel = 5;
    EXPECT_EQ(panel.gameSettings(), expected);
    // -1 is the host colour before any valid COLR has arrived.
    EXPECT_EQ(panel.hostColour(), -1);
    EXPECT_TRUE(host.sent.empty());
}

INSTANTIATE_TEST_SUITE_P(Items, IronvaleJoinBadInputTest, ::testing::Values(
    BadHostItem{"UCNT=abc"},
    BadHostItem{"UCNT=12abc"},
    BadHostItem{"UCNT=51"},
    BadHostItem{"UCNT=007"},
    BadHostItem{"CRED=-100"},
    BadHostItem{"CRED=99999999999"},
    BadHostItem{"UCNT="},
    BadHostItem{"BASE=2"},
    BadHostItem{"ARTI=3"},
    BadHostItem{"VRDT=99999999999"},
    BadHostItem{"SCEN=11"},
    BadHostItem{"COLR=99999999999"},
    BadHostItem{"COL=1"},
    BadHostItem{"PNAM='a b' c"},
    BadHostItem{"SCEN='1"},
    BadHostItem{"=3"}));

TEST_F(IronvaleJoinPanelTest, AMissingSenderChangesNothing)
{
    openIn(2);
    // An empty string, one with a leading space, and a sender with no items all lack a usable
    // sender and items.
    for (const char* text : {"", " UCNT=9 COLR=1", "ann"})
        panel.applyReceivedOptions(text);
    EXPECT_EQ(panel.gameSettings(), IronvaleGameSettings{});
    EXPECT_EQ(panel.hostColour(), -1);
    EXPECT_TRUE(host.bitmaps.empty());
}

}  // namespace
}  // namespace tavlo::test

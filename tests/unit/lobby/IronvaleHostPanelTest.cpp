/*
 * Tests the host's side of the Ironvale lobby panel, which owns the game settings and tells
 * joiners of each change. The fixture builds the panel for "ann" over a FakeLobbyHost with a
 * RecordingListener attached. openWith opens the panel while the host is alone and then raises the
 * user count. While no one else is present, changes are kept but not sent, and userJoined later
 * sends the full twelve-item string to the newcomer only. Other tests cover one-item sends per
 * control, range checks on typed values, the unit range tied to Bases, starting, the expansion's
 * larger scenario table chosen by joiners' TYPE, and saved and malformed strings.
 */
#include "FakeLobbyHost.h"
#include "support/TestEnvironment.h"
#include "lobby/ironvale/IronvaleCaptions.h"
#include "lobby/ironvale/IronvaleHostPanel.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace tavlo::test {
namespace {

// The string of an untouched panel: twelve items, each followed by one space.
const std::string kDefaultHostString =
    "PNAM='ann' SIDE=0 COLR=0 UCNT=6 TLVL=3 CRED=3000 BASE=1 CRAT=0 VRDT=0 ARTI=0 SCEN=1 TYPE=0 ";

// Counts panelChanged calls and records each value box the panel asks to focus.
class RecordingListener : public IronvalePanelListener {
public:
    void panelChanged() override { ++changes; }
    void focusValueBox(IronvaleValue value) override { focused.push_back(value); }
    int changes = 0;
    std::vector<IronvaleValue> focused;
};

class IronvaleHostPanelTest : public TestEnvironment {
protected:
    void SetUp() override
    {
        TestEnvironment::SetUp();
        // Attached before any test opens the panel, so focus requests made during a test are
        // recorded.
        panel.setListener(&listener);
    }
    // Opens the panel alone in the channel, then lets `others` more users in.
    void openWith(int others, std::string_view saved = {})
    {
        // Opened while users is still 1, so the panel sees itself alone at open. The later count
        // and the cleared records leave only the test's own steps visible.
        ASSERT_TRUE(panel.open(saved));
        host.users = 1 + others;
        host.clearRecords();
    }

    FakeLobbyHost host;
    IronvaleHostPanel panel{host, "ann"};
    RecordingListener listener;
};

TEST_F(IronvaleHostPanelTest, FullStringHasTwelveItemsInOrder)
{
    openWith(0);
    panel.pressColour(2);
    EXPECT_EQ(panel.fullOptionString(),
              "PNAM='ann' SIDE=0 COLR=2 UCNT=6 TLVL=3 CRED=3000 BASE=1 CRAT=0 VRDT=0 ARTI=0 SCEN=1 TYPE=0 ");
    EXPECT_EQ(panel.gameSettings(), (IronvaleGameSettings{.colour = 2}));
}

// Opening with another user present sends only COLR=0.
TEST_F(IronvaleHostPanelTest, OpeningSetsUpListColourAndOwnEntry)
{
    host.users = 2;
    ASSERT_TRUE(panel.open());
    EXPECT_EQ(host.sent, (std::vector<std::string>{"COLR=0"}));
    EXPECT_EQ(host.bitmaps.at("ann"), 322);
    // listColour(128, 128, 0) packs to 0x00008080.
    EXPECT_EQ(host.colours.at("ann"), listColour(128, 128, 0));
    EXPECT_EQ(panel.scenarios().size(), 16u);
    EXPECT_EQ(panel.selectedRow(), 0);
    // SliderRange is compared as minimum, maximum and step: units 0 to 12 by 1, credits 0 to 9999
    // by 1000.
    EXPECT_EQ(panel.valueBox(IronvaleValue::UnitCount).range(), (SliderRange{0, 12, 1}));
    EXPECT_EQ(panel.valueBox(IronvaleValue::Credits).range(), (SliderRange{0, 9999, 1000}));
    EXPECT_EQ(panel.toggleLabel(IronvaleToggle::Bases), "Bases ON");
    EXPECT_EQ(panel.caption(LobbyText::StartGame), "Start the Game!");
}

// While alone the panel only marks its own entry, with side 1 giving bitmap 320.
TEST_F(IronvaleHostPanelTest, AloneNothingIsSentAndTheNextUserGetsTheFullString)
{
    openWith(0);
    panel.pressSide(1);
    panel.pressColour(3);
    panel.pressToggle(IronvaleToggle::Crates);
    panel.sliderReleased(IronvaleValue::Credits, 5000);
    EXPECT_TRUE(host.sent.empty());
    EXPECT_EQ(host.bitmaps.at("ann"), 320);

    host.users = 2;
    panel.userJoined("bob");
    // The newcomer gets every change made while alone, addressed to bob only.
    EXPECT_EQ(host.sent, (std::vector<std::string>{
                             "bob <- PNAM='ann' SIDE=1 COLR=3 UCNT=6 TLVL=3 CRED=5000 BASE=1 CRAT=1 VRDT=0 ARTI=0 "
                             "SCEN=1 TYPE=0 "}));
}

// One control action and the exact sends it should cause.
struct ControlCase {
    const char* name;
    std::function<void(IronvaleHostPanel&)> act;
    std::vector<std::string> sent;
};

void PrintTo(const ControlCase& c, std::ostream* out) { *out << c.name; }

class IronvaleHostControlTest : public IronvaleHostPanelTest,
                                public ::testing::WithParamInterface<ControlCase> {};

TEST_P(IronvaleHostControlTest, SendsTheOneItemThatChanged)
{
    openWith(1);
    GetParam().act(panel);
    EXPECT_EQ(host.sent, GetParam().sent);
    EXPECT_TRUE(host.boxes.empty());
}

// Colour 6 is not a colour. TechLevel 9 is clamped to 7. Dragging sends only on release, and typed
// text only on confirm. AI cycles 1, 2, 0. Scenario row 9 sends the scenario's number 70, not the
// row, and row 16 is past the 16-row list.
INSTANTIATE_TEST_SUITE_P(Controls, IronvaleHostControlTest, ::testing::Values(
    ControlCase{"side", [](auto& p) { p.pressSide(1); }, {"SIDE=1"}},
    ControlCase{"colour", [](auto& p) { p.pressColour(4); }, {"COLR=4"}},
    ControlCase{"not_a_colour", [](auto& p) { p.pressColour(6); }, {}},
    ControlCase{"slider_step", [](auto& p) { p.sliderStep(IronvaleValue::Credits, 4000); }, {"CRED=4000"}},
    ControlCase{"slider_clamped", [](auto& p) { p.sliderStep(IronvaleValue::TechLevel, 9); }, {"TLVL=7"}},
    ControlCase{"drag_then_release",
                [](auto& p) {
                    p.sliderDragged(IronvaleValue::UnitCount, 8);
                    p.sliderDragged(IronvaleValue::UnitCount, 9);
                    p.sliderReleased(IronvaleValue::UnitCount, 10);
                },
                {"UCNT=10"}},
    ControlCase{"confirmed_text",
                [](auto& p) {
                    p.typeValue(IronvaleValue::TechLevel, "5");
                    p.confirmValue(IronvaleValue::TechLevel);
                },
                {"TLVL=5"}},
    ControlCase{"crates", [](auto& p) { p.pressToggle(IronvaleToggle::Crates); }, {"CRAT=1"}},
    ControlCase{"verdite", [](auto& p) { p.pressToggle(IronvaleToggle::Verdite); }, {"VRDT=1"}},
    ControlCase{"ai_cycle",
                [](auto& p) {
                    for (int i = 0; i < 3; ++i)
                        p.pressToggle(IronvaleToggle::AI);
                },
                {"ARTI=1", "ARTI=2", "ARTI=0"}},
    ControlCase{"scenario_row", [](auto& p) { p.selectScenario(9); }, {"SCEN=70"}},
    ControlCase{"scenario_past_the_list", [](auto& p) { p.selectScenario(16); }, {}}));

// A drag stores the credits and rewrites the value boxes from the stored values, so the
// unconfirmed "5" typed for TechLevel is replaced by the stored 3.
TEST_F(IronvaleHostPanelTest, DraggingStoresAndRewritesTheBoxesWithoutSending)
{
    openWith(1);
    panel.typeValue(IronvaleValue::TechLevel, "5");
    panel.sliderDragged(IronvaleValue::Credits, 7000);
    EXPECT_TRUE(host.sent.empty());
    EXPECT_EQ(panel.valueBox(IronvaleValue::Credits).text(), "7000");
    EXPECT_EQ(panel.valueBox(IronvaleValue::TechLevel).text(), "3");
    EXPECT_EQ(panel.gameSettings().credits, 7000);
}

// Each Bases toggle sends UCNT before BASE, even when the count needs no change, as with 6.
// Turning bases back on with 30 clamps the count to 12.
TEST_F(IronvaleHostPanelTest, BasesChangeTheUnitRangeAndSendUnitsBeforeBases)
{
    openWith(1);
    panel.pressToggle(IronvaleToggle::Bases);
    EXPECT_EQ(panel.valueBox(IronvaleValue::UnitCount).range(), (SliderRange{1, 50, 10}));
    panel.sliderStep(IronvaleValue::UnitCount, 30);
    panel.pressToggle(IronvaleToggle::Bases);
    EXPECT_EQ(host.sent, (std::vector<std::string>{"UCNT=6", "BASE=0", "UCNT=30", "UCNT=12", "BASE=1"}));
    EXPECT_EQ(panel.valueBox(IronvaleValue::UnitCount).text(), "12");
    EXPECT_EQ(panel.toggleLabel(IronvaleToggle::Bases), "Bases ON");

    host.clearRecords();
    // With bases on, 0 is allowed. Turning bases off raises it to 1, the new minimum, and sends
    // that first.
    panel.sliderStep(IronvaleValue::UnitCount, 0);
    panel.pressToggle(IronvaleToggle::Bases);
    EXPECT_EQ(host.sent, (std::vector<std::string>{"UCNT=0", "UCNT=1", "BASE=0"}));
}

// A typed value and whether confirming it is accepted; refusal holds the range text the box should
// quote.
struct RangeCase {
    const char* name;
    bool basesOn;
    IronvaleValue value;
    std::string typed;
    std::string refusal;  // "" when the text is accepted
};

void PrintTo(const RangeCase& c, std::ostream* out) { *out << c.name; }

class IronvaleHostRangeTest : public IronvaleHostPanelTest, public ::testing::WithParamInterface<RangeCase> {};

// On acceptance exactly one item is sent, and the box shows the typed text cut to maxLength, or
// "0" when empty. On refusal a box names the range, the listener is asked to focus that box,
// nothing is sent, and the text and settings return to what was accepted.
TEST_P(IronvaleHostRangeTest, ConfirmingATypedValueChecksItsRange)
{
    const RangeCase& c = GetParam();
    openWith(1);
    if (!c.basesOn)
        panel.pressToggle(IronvaleToggle::Bases);
    host.clearRecords();
    const IronvaleGameSettings before = panel.gameSettings();
    const std::string accepted = panel.valueBox(c.value).text();

    panel.typeValue(c.value, c.typed);
    const bool ok = panel.confirmValue(c.value);

    EXPECT_EQ(ok, c.refusal.empty());
    if (ok) {
        EXPECT_TRUE(host.boxes.empty());
        EXPECT_EQ(host.sent.size(), 1u);
        const std::string shown = c.typed.substr(0, panel.valueBox(c.value).maxLength());
        EXPECT_EQ(panel.valueBox(c.value).text(), shown.empty() ? "0" : shown);
    } else {
        EXPECT_EQ(host.boxes, (std::vector<std::string>{"Error: Value out of range, it must be between " + c.refusal}));
        EXPECT_EQ(listener.focused, (std::vector<IronvaleValue>{c.value}));
        EXPECT_TRUE(host.sent.empty());
        EXPECT_EQ(panel.valueBox(c.value).text(), accepted);
        EXPECT_EQ(panel.gameSettings(), before);
    }
}

// An empty unit count is accepted as 0 with bases on but refused without them, since 0 is below 1.
// "07" is accepted. "12a4" and "-1" are refused. "99999" is cut to the four-character "9999"
// before it is checked.
INSTANTIATE_TEST_SUITE_P(Ranges, IronvaleHostRangeTest, ::testing::Values(
    RangeCase{"units_13_with_bases", true, IronvaleValue::UnitCount, "13", "0 and 12"},
    RangeCase{"units_0_without_bases", false, IronvaleValue::UnitCount, "0", "1 and 50"},
    RangeCase{"units_empty_with_bases", true, IronvaleValue::UnitCount, "", ""},
    RangeCase{"units_empty_without_bases", false, IronvaleValue::UnitCount, "", "1 and 50"},
    RangeCase{"units_50_without_bases", false, IronvaleValue::UnitCount, "50", ""},
    RangeCase{"units_leading_zero", true, IronvaleValue::UnitCount, "07", ""},
    RangeCase{"tech_8", true, IronvaleValue::TechLevel, "8", "1 and 7"},
    RangeCase{"tech_0", true, IronvaleValue::TechLevel, "0", "1 and 7"},
    RangeCase{"credits_digits_then_letters", true, IronvaleValue::Credits, "12a4", "0 and 9999"},
    RangeCase{"credits_sign", true, IronvaleValue::Credits, "-1", "0 and 9999"},
    RangeCase{"credits_empty", true, IronvaleValue::Credits, "", ""},
    RangeCase{"credits_cut_to_four", true, IronvaleValue::Credits, "99999", ""}));

// userJoined accepts pending typed text before sending the full string.
TEST_F(IronvaleHostPanelTest, TypedTextTravelsOnlyAsAValueTheHostStartsWith)
{
    openWith(1);
    panel.typeValue(IronvaleValue::UnitCount, "09");
    panel.typeValue(IronvaleValue::Credits, "12a4");
    panel.userJoined("bob");
    // The unit count was typed but not confirmed: it is accepted before it travels, so the
    // channel hears of it too. The credits text is no value and goes back to what was accepted.
    EXPECT_EQ(host.sent, (std::vector<std::string>{
                             "UCNT=9",
                             "bob <- PNAM='ann' SIDE=0 COLR=0 UCNT=09 TLVL=3 CRED=3000 BASE=1 CRAT=0 VRDT=0 ARTI=0 "
                             "SCEN=1 TYPE=0 "}));
    EXPECT_TRUE(host.boxes.empty());
    EXPECT_EQ(panel.gameSettings().unitCount, 9);
    EXPECT_EQ(panel.gameSettings().credits, 3000);
}

// Start is refused while alone and enabled after refreshOwnEntry sees two users. A typed value out
// of range blocks the start; a valid one is sent just before STARTG.
TEST_F(IronvaleHostPanelTest, StartNeedsAnotherUserAndAValidTypedValue)
{
    openWith(0);
    panel.pressStart();
    EXPECT_EQ(host.boxes,
              (std::vector<std::string>{"Error: There is no one else in the channel\nyou cannot start the game!"}));
    EXPECT_TRUE(host.sent.empty());
    EXPECT_FALSE(panel.startEnabled());

    host.users = 2;
    panel.refreshOwnEntry();
    EXPECT_TRUE(panel.startEnabled());
    host.clearRecords();
    panel.typeValue(IronvaleValue::TechLevel, "9");
    panel.pressStart();
    EXPECT_EQ(host.boxes, (std::vector<std::string>{"Error: Value out of range, it must be between 1 and 7"}));
    EXPECT_TRUE(host.sent.empty());

    host.clearRecords();
    panel.typeValue(IronvaleValue::TechLevel, "6");
    panel.pressStart();
    EXPECT_EQ(host.sent, (std::vector<std::string>{"TLVL=6", "STARTG"}));
    EXPECT_FALSE(panel.controlsEnabled());
    EXPECT_FALSE(panel.startEnabled());

    // Once started, controls are disabled, so these presses change nothing and the settings stay
    // as they were at start.
    host.clearRecords();
    panel.pressSide(1);
    panel.pressToggle(IronvaleToggle::Bases);
    panel.sliderStep(IronvaleValue::Credits, 0);
    panel.pressStart();
    EXPECT_TRUE(host.sent.empty());
    EXPECT_EQ(panel.gameSettings(), (IronvaleGameSettings{.techLevel = 6}));
}

// Received SIDE and COLR only mark the sender's entry. Side 1 gives bitmap 320 and colour 3 gives
// listColour(148, 84, 20), while COLR=9 gives 0. Game values such as UCNT=40 and BASE=0 leave the
// settings untouched.
TEST_F(IronvaleHostPanelTest, ReceivedSideAndColourMarkTheSender)
{
    openWith(2);
    panel.applyReceivedOptions("bob PNAM='bob' SIDE=1 COLR=3 TYPE=0 UCNT=40 BASE=0 ");
    panel.applyReceivedOptions("carl SIDE=0 COLR=9 ");
    EXPECT_EQ(host.bitmaps.at("bob"), 320);
    EXPECT_EQ(host.colours.at("bob"), listColour(148, 84, 20));
    EXPECT_EQ(host.bitmaps.at("carl"), 322);
    EXPECT_EQ(host.colours.at("carl"), 0u);
    EXPECT_TRUE(host.sent.empty());
    EXPECT_EQ(panel.gameSettings(), IronvaleGameSettings{});
}

// Places xp-001.pak in the game folder. The fixture's panel was built before this file existed, so
// the test builds its own panel.
class IronvaleHostExpansionTest : public IronvaleHostPanelTest {
protected:
    void SetUp() override
    {
        IronvaleHostPanelTest::SetUp();
        writeFile(path("xp-001.pak"), "archive");
        host.folder = root();
    }
};

// A joiner's TYPE=1 keeps the 27-row table. TYPE=0 switches to 16 rows, where the selected
// scenario 50 has no row, so the selection returns to row 0 and SCEN=1 is sent.
TEST_F(IronvaleHostExpansionTest, TheLastJoinersTypeDecidesTheList)
{
    IronvaleHostPanel expanded{host, "ann"};
    ASSERT_TRUE(expanded.open());
    host.users = 3;
    host.clearRecords();
    // Set up with its own type, the host shows the larger table until a joiner says otherwise.
    EXPECT_EQ(expanded.installType(), 1);
    EXPECT_EQ(expanded.scenarios().size(), 27u);

    ASSERT_TRUE(expanded.selectScenario(10));
    expanded.applyReceivedOptions("carl PNAM='carl' SIDE=0 COLR=1 TYPE=1 ");
    EXPECT_EQ(expanded.gameSettings().scenario, 50);
    expanded.applyReceivedOptions("dora TYPE=0 ");
    EXPECT_EQ(expanded.scenarios().size(), 16u);
    EXPECT_EQ(expanded.selectedRow(), 0);
    EXPECT_EQ(host.sent, (std::vector<std::string>{"SCEN=50", "SCEN=1"}));

    // A scenario both tables hold keeps its row's number without a word to anyone.
    host.clearRecords();
    // Row 9 of the small table is scenario 70, which sits at row 16 of the large one. Switching
    // tables keeps it, so only the selection's own SCEN=70 goes out.
    ASSERT_TRUE(expanded.selectScenario(9));
    expanded.applyReceivedOptions("bob TYPE=1 ");
    EXPECT_EQ(expanded.gameSettings().scenario, 70);
    EXPECT_EQ(expanded.selectedRow(), 16);
    EXPECT_EQ(host.sent, (std::vector<std::string>{"SCEN=70"}));
    EXPECT_EQ(expanded.fullOptionString(),
              "PNAM='ann' SIDE=0 COLR=0 UCNT=6 TLVL=3 CRED=3000 BASE=1 CRAT=0 VRDT=0 ARTI=0 SCEN=70 TYPE=1 ");
}

// Without the archive in the game folder, a joiner's TYPE=1 leaves the 16-row list in place.
TEST_F(IronvaleHostPanelTest, WithoutTheExpansionTheStandardListStays)
{
    openWith(1);
    panel.applyReceivedOptions("bob TYPE=1 ");
    EXPECT_EQ(panel.scenarios().size(), 16u);
    EXPECT_TRUE(host.sent.empty());
}

TEST_F(IronvaleHostPanelTest, SavedStringIsAppliedByPositionAndSent)
{
    const std::string saved =
        "PNAM='ann' SIDE=1 COLR=4 UCNT=30 TLVL=5 CRED=7000 BASE=0 CRAT=1 VRDT=1 ARTI=2 SCEN=70 TYPE=0 ";
    openWith(0, saved);
    // ARTI=2 is CaptureTheFlag, and BASE=0 gives the unit range 1 to 50 by 10.
    EXPECT_EQ(panel.gameSettings(), (IronvaleGameSettings{.side = 1, .colour = 4, .unitCount = 30, .techLevel = 5,
                                                          .credits = 7000, .bases = 0, .crates = 1, .verdite = 1,
                                                          .aiMode = IronvaleAiMode::CaptureTheFlag, .scenario = 70}));
    EXPECT_EQ(panel.valueBox(IronvaleValue::UnitCount).range(), (SliderRange{1, 50, 10}));
    EXPECT_EQ(panel.toggleLabel(IronvaleToggle::AI), "Cap The Flag");
    EXPECT_EQ(panel.fullOptionString(), saved);

    // The panel opened again with what it would keep as its preference is the same panel.
    FakeLobbyHost againHost;
    IronvaleHostPanel again{againHost, "ann"};
    // Reopening with the panel's own full string reproduces the same settings and sends the same
    // string.
    ASSERT_TRUE(again.open(panel.fullOptionString()));
    EXPECT_EQ(againHost.sent, (std::vector<std::string>{saved}));
    EXPECT_EQ(again.gameSettings(), panel.gameSettings());
}

TEST_F(IronvaleHostPanelTest, SavedStringFromElsewhereIsKeptWithinTheRules)
{
    // SIDE=7 ends as 1, TLVL=99 is clamped to 7, and UCNT=abc reads as 0. COLR=9, the overflowing
    // CRED, BASE=5 and the unterminated SCEN=11 leave their defaults.
    openWith(1, "PNAM='ann' SIDE=7 COLR=9 UCNT=abc TLVL=99 CRED=99999999999 BASE=5 CRAT=1 SCEN=11");
    EXPECT_EQ(panel.gameSettings(), (IronvaleGameSettings{.side = 1, .unitCount = 0, .techLevel = 7, .crates = 1}));
    EXPECT_EQ(panel.valueBox(IronvaleValue::TechLevel).text(), "7");
    EXPECT_EQ(panel.selectedRow(), 0);
}

TEST_F(IronvaleHostPanelTest, MalformedReceivedStringsChangeNothing)
{
    openWith(1);
    // Empty text, a sender with no items, a missing sender, empty values, an overflowing colour,
    // short or lowercase keys, keys with no name or no value, 600 bytes without a space, and 509
    // equals signs.
    for (const std::string& text : std::vector<std::string>{"", "bob", "bob ", " SIDE=1 COLR=2", "bob SIDE= COLR=", "bob COLR=99999999999 ", "bob SID=1 COL=2",
          "bob side=1", "bob =1 =2", "bob TYPE", std::string(600, 'x'), "bob " + std::string(509, '=')})
        panel.applyReceivedOptions(text);
    EXPECT_TRUE(host.sent.empty());
    EXPECT_TRUE(host.bitmaps.empty());
    EXPECT_TRUE(host.colours.empty());
    EXPECT_EQ(panel.fullOptionString(), kDefaultHostString);
}

}  // namespace
}  // namespace tavlo::test

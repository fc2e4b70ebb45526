/*
 * Tests for DuskfallHostPanel, the host's side of a Duskfall lobby game setup, run against a
 * FakeLobbyHost that records sent strings, message boxes and the bitmap, short text and colour of
 * each user's list entry. Most tests install the game, open the panel alone through openWith, then
 * raise the user count and clear the records, so only messages caused by the test's own actions
 * are checked. The checks cover the thirteen-item option string, what each control sends,
 * typed-value range checks, and how the scenario list switches with a joiner's type. They also
 * cover how starting freezes the panel, how a saved string is restored and clamped, and how
 * malformed received text is ignored.
 */
#include "DuskfallInstall.h"
#include "FakeLobbyHost.h"
#include "support/TestEnvironment.h"
#include "lobby/duskfall/DuskfallCaptions.h"
#include "lobby/duskfall/DuskfallHostPanel.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tavlo::test {
namespace {

// The string the panel builds from its defaults: thirteen space-terminated KEY=value items in a
// fixed order, with name and scenario in single quotes. Tests compare whole strings, so both the
// item order and the trailing space matter.
const std::string kDefaultHostString = "PNAM='ann' SIDE=0 COLR=8 UCNT=0 TLVL=10 CRED=10000 AI=0 BASE=1 CRAT=1 ORE=1 "
                                       "FLAG=0 SHAD=0 SCEN='Frozen Crossing' ";

// Counts change notices and hand-backs of focus to the main window, and records in order every
// value box that asked for focus, so a test can prove a refusal refocused exactly one box.
class RecordingListener : public DuskfallPanelListener {
public:
    void panelChanged() override { ++changes; }
    void focusValueBox(DuskfallValue value) override { focused.push_back(value); }
    void focusMainWindow() override { ++mainWindowFocus; }
    int changes = 0;
    int mainWindowFocus = 0;
    std::vector<DuskfallValue> focused;
};

class DuskfallHostPanelTest : public TestEnvironment {
protected:
    // The host folder must point into the test's own tree before installDuskfall runs, so the
    // installation and any scenario files are written where the panel reads them.
    void SetUp() override
    {
        TestEnvironment::SetUp();
        host.folder = path("game");
    }
    // A panel of a Duskfall installation with or without its expansion, opened alone in the
    // channel, with `others` more users let in afterwards.
    DuskfallHostPanel& openWith(int others, std::string_view saved = {}, int expansion = 0)
    {
        // A non-zero expansion installs the expansion too; the panel then reports its own type as
        // 1.
        EXPECT_TRUE(installDuskfall(host, registryPath(), expansion));
        // A new panel replaces the old one on each call, while host and listener stay the same, so
        // tests that open twice get fresh panel state.
        panel = std::make_unique<DuskfallHostPanel>(host, "ann");
        panel->setListener(&listener);
        EXPECT_TRUE(panel->open(saved));
        // Users are raised only after open, so the panel opens alone and sends nothing but what
        // open itself sends.
        host.users = 1 + others;
        host.clearRecords();
        return *panel;
    }
    // A minimal scenario file with only a [Basic] Name entry; the tests show it adds one row after
    // the 24 built-in ones, listed under that Name.
    void scenarioFile(const std::string& file, const std::string& name)
    {
        writeFile(path("game/" + file), "[Basic]\nName=" + name + "\n");
    }

    FakeLobbyHost host;
    std::unique_ptr<DuskfallHostPanel> panel;
    RecordingListener listener;
};

TEST_F(DuskfallHostPanelTest, FullStringHasThirteenItemsInOrder)
{
    DuskfallHostPanel& p = openWith(0);
    EXPECT_EQ(p.fullOptionString(), kDefaultHostString);
    // The defaults equal a DuskfallGameSettings with only the scenario set, so that struct's
    // member defaults are the panel's own.
    EXPECT_EQ(p.gameSettings(), (DuskfallGameSettings{.scenario = "Frozen Crossing"}));
}

TEST_F(DuskfallHostPanelTest, OpeningSetsUpListColourAndOwnEntry)
{
    ASSERT_TRUE(installDuskfall(host, registryPath(), 0));
    DuskfallHostPanel p{host, "ann"};
    // Unlike openWith, users are set before open, so what open sends to others is recorded: the
    // scenario and the colour, with no message box.
    host.users = 2;
    ASSERT_TRUE(p.open());
    EXPECT_EQ(host.sent, (std::vector<std::string>{"SCEN='Frozen Crossing'", "COLR=8"}));
    EXPECT_TRUE(host.boxes.empty());
    EXPECT_EQ(host.bitmaps.at("ann"), 327);
    EXPECT_EQ(host.shortTexts.at("ann"), "(Russia)");
    EXPECT_EQ(host.colours.at("ann"), listColour(135, 115, 59));
    EXPECT_EQ(p.ownType(), 0);
    // Without the expansion the list has 24 rows, and the first one is selected.
    EXPECT_EQ(p.scenarioRows().size(), 24u);
    EXPECT_EQ(p.selectedRow(), 0);
    // Ranges read as minimum, maximum and step; units run 0 to 12 while bases are on, and 1 to 50
    // in steps of 10 when they are off.
    EXPECT_EQ(p.valueBox(DuskfallValue::UnitCount).range(), (SliderRange{0, 12, 1}));
    EXPECT_EQ(p.valueBox(DuskfallValue::TechLevel).range(), (SliderRange{1, 10, 1}));
    EXPECT_EQ(p.valueBox(DuskfallValue::Credits).range(), (SliderRange{0, 10000, 1000}));
    EXPECT_EQ(p.valueBox(DuskfallValue::AiPlayers).range(), (SliderRange{0, 6, 1}));
    EXPECT_EQ(p.switchCaption(DuskfallSwitch::OreRegen), "Ore Regen.");
    EXPECT_EQ(p.switchCaption(DuskfallSwitch::CaptureFlag), "Cap. The Flag");
    EXPECT_EQ(p.caption(DuskfallText::AiPlayers), "AI:");
    EXPECT_EQ(p.caption(LobbyText::StartGame), "Start the Game!");
}

TEST_F(DuskfallHostPanelTest, AloneNothingIsSentAndTheNextUserGetsTheFullString)
{
    // Alone, every control still updates the settings and the own list entry but sends nothing.
    // The next joiner then receives the whole string, addressed to them, with all those changes;
    // row 2 is Twin Bridges.
    DuskfallHostPanel& p = openWith(0);
    p.selectCountry(3);
    p.pressColour(12);
    p.toggleSwitch(DuskfallSwitch::Shroud);
    p.sliderReleased(DuskfallValue::AiPlayers, 4);
    p.selectScenario(2);
    EXPECT_TRUE(host.sent.empty());
    EXPECT_EQ(host.bitmaps.at("ann"), 326);
    EXPECT_EQ(host.shortTexts.at("ann"), "(Germany)");

    host.users = 2;
    p.userJoined("bob");
    EXPECT_EQ(host.sent, (std::vector<std::string>{"bob <- PNAM='ann' SIDE=3 COLR=12 UCNT=0 TLVL=10 CRED=10000 AI=4 "
                                                   "BASE=1 CRAT=1 ORE=1 FLAG=0 SHAD=1 SCEN='Twin Bridges' "}));
}

struct ControlCase {
    const char* name;
    std::function<void(DuskfallHostPanel&)> act;
    std::vector<std::string> sent;
};

// Found by argument-dependent lookup, so gtest prints the case name instead of the struct's raw
// bytes.
void PrintTo(const ControlCase& c, std::ostream* out) { *out << c.name; }

class DuskfallHostControlTest : public DuskfallHostPanelTest, public ::testing::WithParamInterface<ControlCase> {};

TEST_P(DuskfallHostControlTest, SendsWhatChanged)
{
    // One other user is present, so each accepted change is sent; an empty box list shows nothing
    // was refused.
    DuskfallHostPanel& p = openWith(1);
    GetParam().act(p);
    EXPECT_EQ(host.sent, GetParam().sent);
    EXPECT_TRUE(host.boxes.empty());
}

INSTANTIATE_TEST_SUITE_P(Controls, DuskfallHostControlTest, ::testing::Values(
    ControlCase{"country", [](auto& p) { p.selectCountry(2); }, {"SIDE=2"}},
    ControlCase{"no_such_country", [](auto& p) { p.selectCountry(5); }, {}},
    ControlCase{"colour", [](auto& p) { p.pressColour(15); }, {"COLR=15"}},
    ControlCase{"another_games_colour", [](auto& p) { p.pressColour(3); }, {}},
    ControlCase{"drag_then_release",
                [](auto& p) {
                    // Drag positions are stored but not sent; only the release sends, and it sends
                    // the released value.
                    p.sliderMoved(DuskfallValue::Credits, 3000);
                    p.sliderMoved(DuskfallValue::Credits, 4000);
                    p.sliderReleased(DuskfallValue::Credits, 5000);
                },
                {"CRED=5000"}},
    ControlCase{"release_clamped", [](auto& p) { p.sliderReleased(DuskfallValue::TechLevel, 12); }, {"TLVL=10"}},
    ControlCase{"computer_players", [](auto& p) { p.sliderReleased(DuskfallValue::AiPlayers, 6); }, {"AI=6"}},
    ControlCase{"enter",
                [](auto& p) {
                    p.typeValue(DuskfallValue::Credits, "10000");
                    p.confirmValue(DuskfallValue::Credits);
                },
                {"CRED=10000"}},
    ControlCase{"focus_lost_after_typing",
                [](auto& p) {
                    p.typeValue(DuskfallValue::AiPlayers, "3");
                    p.leaveValue(DuskfallValue::AiPlayers);
                },
                {"AI=3"}},
    ControlCase{"focus_lost_untouched", [](auto& p) { p.leaveValue(DuskfallValue::TechLevel); }, {}},
    ControlCase{"crates", [](auto& p) { p.toggleSwitch(DuskfallSwitch::Crates); }, {"CRAT=0"}},
    ControlCase{"ore", [](auto& p) { p.toggleSwitch(DuskfallSwitch::OreRegen); }, {"ORE=0"}},
    ControlCase{"shroud", [](auto& p) { p.toggleSwitch(DuskfallSwitch::Shroud); }, {"SHAD=1"}},
    ControlCase{"flag_with_bases", [](auto& p) { p.toggleSwitch(DuskfallSwitch::CaptureFlag); }, {"FLAG=1"}},
    ControlCase{"bases_off", [](auto& p) { p.toggleSwitch(DuskfallSwitch::Bases); }, {"UCNT=1", "BASE=0"}},
    ControlCase{"clearing_bases_clears_the_flag",
                [](auto& p) {
                    // With the flag on, clearing bases first clears the flag, then raises the unit
                    // count from 0 to 1 to fit the no-bases range, and only then sends BASE=0.
                    p.toggleSwitch(DuskfallSwitch::CaptureFlag);
                    p.toggleSwitch(DuskfallSwitch::Bases);
                },
                {"FLAG=1", "FLAG=0", "UCNT=1", "BASE=0"}},
    ControlCase{"the_flag_brings_bases_back",
                [](auto& p) {
                    p.toggleSwitch(DuskfallSwitch::Bases);
                    // Without bases, 30 is within 1 to 50; setting the flag turns bases back on,
                    // which clamps units to 12 before BASE=1 is sent.
                    p.sliderReleased(DuskfallValue::UnitCount, 30);
                    p.toggleSwitch(DuskfallSwitch::CaptureFlag);
                },
                {"UCNT=1", "BASE=0", "UCNT=30", "FLAG=1", "UCNT=12", "BASE=1"}},
    ControlCase{"scenario_row", [](auto& p) { p.selectScenario(4); }, {"SCEN='Ore Fields East'"}},
    ControlCase{"scenario_past_the_list", [](auto& p) { p.selectScenario(24); }, {}}));

TEST_F(DuskfallHostPanelTest, MovingASliderRewritesEveryBoxAndStoresWithoutSending)
{
    DuskfallHostPanel& p = openWith(1);
    // The typed text is never confirmed, so the slider move rewrites every box from the stored
    // settings and the tech level box returns to 10.
    p.typeValue(DuskfallValue::TechLevel, "5");
    p.sliderMoved(DuskfallValue::Credits, 7000);
    EXPECT_TRUE(host.sent.empty());
    EXPECT_EQ(p.valueBox(DuskfallValue::Credits).text(), "7000");
    EXPECT_EQ(p.valueBox(DuskfallValue::TechLevel).text(), "10");
    EXPECT_EQ(p.gameSettings().value(DuskfallValue::Credits), 7000);
}

TEST_F(DuskfallHostPanelTest, CountrySelectionHandsTheFocusBack)
{
    DuskfallHostPanel& p = openWith(1);
    p.selectCountry(1);
    // Country 7 is not accepted, so the country stays 1, and only the first selection hands the
    // focus back.
    p.selectCountry(7);
    EXPECT_EQ(listener.mainWindowFocus, 1);
    EXPECT_EQ(p.country(), 1);
    EXPECT_EQ(host.bitmaps.at("ann"), 327);
    EXPECT_EQ(host.shortTexts.at("ann"), "(Ukraine)");
}

struct RangeCase {
    const char* name;
    bool basesOn;
    DuskfallValue value;
    std::string typed;
    // For a refusal, this holds the "min and max" text expected at the end of the error box.
    std::string refusal;  // "" when the text is accepted
};

void PrintTo(const RangeCase& c, std::ostream* out) { *out << c.name; }

class DuskfallHostRangeTest : public DuskfallHostPanelTest, public ::testing::WithParamInterface<RangeCase> {};

// Enter and the box losing the focus check alike.
TEST_P(DuskfallHostRangeTest, ATypedValueIsCheckedOnEnterAndOnLeavingTheBox)
{
    const RangeCase& c = GetParam();
    for (const bool byEnter : {true, false}) {
        SCOPED_TRACE(byEnter ? "enter" : "focus lost");
        // Each of the two paths opens a fresh panel, so the enter run leaves nothing behind for
        // the focus-lost run.
        DuskfallHostPanel& p = openWith(1);
        // Bases off moves the unit range to 1 to 50, which the no-bases cases rely on.
        if (!c.basesOn)
            p.toggleSwitch(DuskfallSwitch::Bases);
        // Records are cleared after the toggle so that only the typed value's outcome is compared.
        host.clearRecords();
        listener.focused.clear();
        const DuskfallGameSettings before = p.gameSettings();
        const std::string accepted = p.valueBox(c.value).text();

        p.typeValue(c.value, c.typed);
        const bool ok = byEnter ? p.confirmValue(c.value) : p.leaveValue(c.value);

        EXPECT_EQ(ok, c.refusal.empty());
        if (ok) {
            EXPECT_TRUE(host.boxes.empty());
            EXPECT_EQ(host.sent.size(), 1u);
        } else {
            EXPECT_EQ(host.boxes,
                      (std::vector<std::string>{"Error: Value out of range, it must be between " + c.refusal}));
            EXPECT_EQ(listener.focused, (std::vector<DuskfallValue>{c.value}));
            EXPECT_TRUE(host.sent.empty());
            // A refusal puts the box back to its last accepted text, leaves the settings untouched
            // and asks the listener to focus that box.
            EXPECT_EQ(p.valueBox(c.value).text(), accepted);
            EXPECT_EQ(p.gameSettings(), before);
        }
    }
}

// Among these, "09000" is accepted and "1e4" is refused; an empty AI box is accepted and still
// sends one item.
INSTANTIATE_TEST_SUITE_P(Ranges, DuskfallHostRangeTest, ::testing::Values(
    RangeCase{"units_13_with_bases", true, DuskfallValue::UnitCount, "13", "0 and 12"},
    RangeCase{"units_0_without_bases", false, DuskfallValue::UnitCount, "0", "1 and 50"},
    RangeCase{"units_50_without_bases", false, DuskfallValue::UnitCount, "50", ""},
    RangeCase{"tech_9", true, DuskfallValue::TechLevel, "9", ""},
    RangeCase{"tech_0", true, DuskfallValue::TechLevel, "0", "1 and 10"},
    RangeCase{"credits_five_digits", true, DuskfallValue::Credits, "09000", ""},
    RangeCase{"credits_cut_to_five_digits", true, DuskfallValue::Credits, "123456", "0 and 10000"},
    RangeCase{"credits_letters", true, DuskfallValue::Credits, "1e4", "0 and 10000"},
    RangeCase{"computer_players_7", true, DuskfallValue::AiPlayers, "7", "0 and 6"},
    RangeCase{"computer_players_empty", true, DuskfallValue::AiPlayers, "", ""}));

TEST_F(DuskfallHostPanelTest, AJoinersTypeAlwaysReturnsTheListToItsFirstRow)
{
    scenarioFile("m.mpr", "My Map");
    DuskfallHostPanel& p = openWith(1);
    // The file adds a 25th row, so row 4 is a built-in one; any joiner's type still returns the
    // selection to row 0 and sends that row's scenario again.
    ASSERT_TRUE(p.selectScenario(4));
    host.clearRecords();
    p.applyReceivedOptions("bob PNAM='bob' SIDE=0 COLR=9 TYPE=0 ");
    EXPECT_EQ(p.selectedRow(), 0);
    EXPECT_EQ(p.joinerType(), 0);
    EXPECT_EQ(host.sent, (std::vector<std::string>{"SCEN='Frozen Crossing'"}));
    EXPECT_EQ(p.scenarioRows().size(), 25u);
    EXPECT_EQ(p.scenarioRows().back(), "My Map");
}

TEST_F(DuskfallHostPanelTest, ScenarioFilesTravelByTheirName)
{
    scenarioFile("m.mpr", "My Map");
    DuskfallHostPanel& p = openWith(1);
    // Row 24 is the file's row, and the scenario travels under the Name in the file rather than
    // under the file name.
    ASSERT_TRUE(p.selectScenario(24));
    EXPECT_EQ(host.sent, (std::vector<std::string>{"SCEN='My Map'"}));
    EXPECT_EQ(p.gameSettings().scenario, "My Map");
    EXPECT_TRUE(p.fullOptionString().ends_with(" SHAD=0 SCEN='My Map' "));
}

TEST_F(DuskfallHostPanelTest, TheExpansionListNeedsBothTypes)
{
    // The 130-row expansion list needs both the host's type and a joiner's type to be 1. A later
    // type-0 joiner brings back the 24-row list at row 0, and every switch sends the scenario
    // again.
    DuskfallHostPanel& p = openWith(1, {}, 1);
    EXPECT_EQ(p.ownType(), 1);
    EXPECT_EQ(p.scenarioRows().size(), 24u);

    p.applyReceivedOptions("bob TYPE=1 ");
    EXPECT_TRUE(p.expansionList());
    EXPECT_EQ(p.scenarioRows().size(), 130u);
    ASSERT_TRUE(p.selectScenario(129));
    EXPECT_EQ(p.scenarioName(), "Wolf Plain");

    p.applyReceivedOptions("carl TYPE=0 ");
    EXPECT_EQ(p.scenarioRows().size(), 24u);
    EXPECT_EQ(host.sent, (std::vector<std::string>{"SCEN='Frozen Crossing'", "SCEN='Wolf Plain'",
                                                   "SCEN='Frozen Crossing'"}));
}

TEST_F(DuskfallHostPanelTest, WithoutTheExpansionAJoinersTypeOneKeepsTheStandardList)
{
    DuskfallHostPanel& p = openWith(1);
    p.applyReceivedOptions("bob TYPE=1 ");
    EXPECT_EQ(p.joinerType(), 1);
    EXPECT_EQ(p.scenarioRows().size(), 24u);
}

TEST_F(DuskfallHostPanelTest, BeingLeftAloneForgetsTheJoinersTypeAndRebuilds)
{
    DuskfallHostPanel& p = openWith(1, {}, 1);
    p.applyReceivedOptions("bob TYPE=1 ");
    // refreshOwnEntry reads the user count: with two users the start button is enabled. Once the
    // host is alone again, the joiner type resets to 0, the standard list returns and the own
    // entry is redrawn.
    p.refreshOwnEntry();
    EXPECT_TRUE(p.startEnabled());
    EXPECT_EQ(p.scenarioRows().size(), 130u);

    host.users = 1;
    p.refreshOwnEntry();
    EXPECT_FALSE(p.startEnabled());
    EXPECT_EQ(p.joinerType(), 0);
    EXPECT_EQ(p.scenarioRows().size(), 24u);
    EXPECT_EQ(host.shortTexts.at("ann"), "(Russia)");
}

TEST_F(DuskfallHostPanelTest, ReceivedSideAndColourMarkTheSender)
{
    DuskfallHostPanel& p = openWith(3);
    // Only side and colour are taken from a received string; bob's UCNT and BASE leave the host
    // settings as they were.
    p.applyReceivedOptions("bob PNAM='bob' SIDE=1 COLR=12 TYPE=0 UCNT=40 BASE=0 ");
    p.applyReceivedOptions("carl SIDE=4 COLR=3 ");
    // Side 9 and colour 99 are out of range. The side still sets the bitmap, as for carl's side 4,
    // but gives no country text; the colour leaves the entry's colour at 0.
    p.applyReceivedOptions("dora SIDE=9 COLR=99 ");
    EXPECT_EQ(host.bitmaps.at("bob"), 327);
    EXPECT_EQ(host.shortTexts.at("bob"), "(Ukraine)");
    EXPECT_EQ(host.colours.at("bob"), listColour(215, 123, 19));
    EXPECT_EQ(host.bitmaps.at("carl"), 326);
    EXPECT_EQ(host.shortTexts.at("carl"), "(France)");
    EXPECT_EQ(host.colours.at("carl"), 0u);
    // A side that names no country still shows the second side's icon, without a country.
    EXPECT_EQ(host.bitmaps.at("dora"), 326);
    EXPECT_EQ(host.shortTexts.at("dora"), "");
    EXPECT_EQ(host.colours.at("dora"), 0u);
    EXPECT_EQ(p.gameSettings(), (DuskfallGameSettings{.scenario = "Frozen Crossing"}));
}

TEST_F(DuskfallHostPanelTest, StartFreezesThePanelTheListAndTheChat)
{
    DuskfallHostPanel& p = openWith(0, {}, 1);
    // Alone, start only shows an error and leaves the chat controls enabled.
    p.pressStart();
    EXPECT_EQ(host.boxes,
              (std::vector<std::string>{"Error: There is no one else in the channel\nyou cannot start the game!"}));
    EXPECT_FALSE(host.chatControlsDisabled);

    host.users = 2;
    p.applyReceivedOptions("bob TYPE=1 ");
    ASSERT_TRUE(p.selectScenario(100));
    p.refreshOwnEntry();
    host.clearRecords();
    // A typed value that is out of range blocks the start with the range error; nothing is sent
    // and the controls stay enabled.
    p.typeValue(DuskfallValue::TechLevel, "11");
    p.pressStart();
    EXPECT_EQ(host.boxes, (std::vector<std::string>{"Error: Value out of range, it must be between 1 and 10"}));
    EXPECT_TRUE(host.sent.empty());
    EXPECT_TRUE(p.controlsEnabled());

    host.clearRecords();
    p.typeValue(DuskfallValue::TechLevel, "7");
    p.pressStart();
    // A valid typed value is sent first, then STARTG, and then the controls, start button and chat
    // are disabled.
    EXPECT_EQ(host.sent, (std::vector<std::string>{"TLVL=7", "STARTG"}));
    EXPECT_TRUE(host.chatControlsDisabled);
    EXPECT_FALSE(p.controlsEnabled());
    EXPECT_FALSE(p.startEnabled());
    const DuskfallGameSettings started = p.gameSettings();
    const std::string saved = p.fullOptionString();

    // Neither the controls, a joiner's type nor being left alone change what is started.
    host.clearRecords();
    p.selectCountry(2);
    p.pressColour(9);
    p.toggleSwitch(DuskfallSwitch::Bases);
    p.sliderReleased(DuskfallValue::Credits, 0);
    EXPECT_FALSE(p.selectScenario(1));
    p.applyReceivedOptions("carl TYPE=0 ");
    host.users = 1;
    p.refreshOwnEntry();
    EXPECT_TRUE(host.sent.empty());
    EXPECT_EQ(p.joinerType(), 1);
    EXPECT_EQ(p.scenarioRows().size(), 130u);
    EXPECT_EQ(p.gameSettings(), started);
    EXPECT_EQ(p.fullOptionString(), saved);
    EXPECT_EQ(started.scenario, p.scenarioRows()[100]);
    EXPECT_EQ(started.value(DuskfallValue::TechLevel), 7);
}

TEST_F(DuskfallHostPanelTest, SavedStringIsAppliedByPositionAndSent)
{
    scenarioFile("m.mpr", "My Map");
    const std::string saved = "PNAM='ann' SIDE=4 COLR=14 UCNT=30 TLVL=5 CRED=7000 AI=2 BASE=0 CRAT=0 ORE=1 FLAG=0 "
                              "SHAD=1 SCEN='My Map' ";
    // The panel reads the saved items in order. Row 24 is the file's scenario, and with bases off
    // the unit range switches to its no-bases form.
    DuskfallHostPanel& p = openWith(0, saved);
    EXPECT_EQ(p.gameSettings(), (DuskfallGameSettings{.country = 4, .colour = 14, .values = {30, 5, 7000, 2},
                                                      .switches = {0, 0, 1, 0, 1}, .scenario = "My Map"}));
    EXPECT_EQ(p.valueBox(DuskfallValue::UnitCount).range(), (SliderRange{1, 50, 10}));
    EXPECT_EQ(p.selectedRow(), 24);
    EXPECT_EQ(p.fullOptionString(), saved);

    // The panel opened again with what it would keep as its preference is the same panel.
    FakeLobbyHost againHost;
    againHost.folder = host.folder;
    DuskfallHostPanel again{againHost, "ann"};
    // Reopening with the panel's own output gives equal settings and sends that string unchanged,
    // so the string can round-trip as a stored preference.
    ASSERT_TRUE(again.open(p.fullOptionString()));
    EXPECT_EQ(againHost.sent, (std::vector<std::string>{saved}));
    EXPECT_EQ(again.gameSettings(), p.gameSettings());
}

TEST_F(DuskfallHostPanelTest, SavedScenarioNoLongerListedLeavesNoRowAndAnEmptyName)
{
    ASSERT_TRUE(installDuskfall(host, registryPath(), 0));
    DuskfallHostPanel p{host, "ann"};
    ASSERT_TRUE(p.open("PNAM='ann' SIDE=0 COLR=8 UCNT=0 TLVL=10 CRED=10000 AI=0 BASE=1 CRAT=1 ORE=1 FLAG=0 SHAD=0 "
                       "SCEN='Deleted Map' "));
    // A saved scenario with no matching row leaves no row selected and is sent as empty quotes.
    EXPECT_EQ(p.selectedRow(), -1);
    EXPECT_EQ(host.sent.back(), "PNAM='ann' SIDE=0 COLR=8 UCNT=0 TLVL=10 CRED=10000 AI=0 BASE=1 CRAT=1 ORE=1 FLAG=0 "
                                "SHAD=0 SCEN='' ");
    EXPECT_EQ(p.gameSettings().scenario, "");
}

TEST_F(DuskfallHostPanelTest, TheRestoredScenarioSurvivesTheOwnRefreshWhileAlone)
{
    DuskfallHostPanel& p = openWith(0, "PNAM='ann' SIDE=0 COLR=8 UCNT=0 TLVL=10 CRED=10000 AI=0 BASE=1 CRAT=1 ORE=1 "
                                       "FLAG=0 SHAD=0 SCEN='Signal Tower' ");
    // Signal Tower is in the standard list, so neither the host's own refresh nor a type-0 joiner
    // moves the selection away from it.
    p.refreshOwnEntry();
    EXPECT_EQ(p.scenarioName(), "Signal Tower");

    // A joiner without the expansion still gets it: the list holds it.
    host.users = 2;
    p.applyReceivedOptions("bob TYPE=0 ");
    EXPECT_EQ(p.scenarioName(), "Signal Tower");
    EXPECT_EQ(host.sent, (std::vector<std::string>{"SCEN='Signal Tower'"}));
}

TEST_F(DuskfallHostPanelTest, ASavedExpansionScenarioReturnsOnceAJoinerHasTheExpansion)
{
    DuskfallHostPanel& p = openWith(0, "PNAM='ann' SIDE=0 COLR=8 UCNT=0 TLVL=10 CRED=10000 AI=0 BASE=1 CRAT=1 ORE=1 "
                                       "FLAG=0 SHAD=0 SCEN='Fox Run' ", 1);
    // Alone the host offers only the standard list; the choice waits for a list that has it.
    p.refreshOwnEntry();
    // Fox Run is only in the expansion list: alone the panel shows row 0 but keeps the saved
    // choice until a joiner's type enables the longer list.
    EXPECT_EQ(p.selectedRow(), 0);
    host.users = 2;
    p.applyReceivedOptions("bob TYPE=1 ");
    EXPECT_EQ(p.scenarioName(), "Fox Run");
    EXPECT_EQ(host.sent, (std::vector<std::string>{"SCEN='Fox Run'"}));

    // Once the user picks a row, a joiner's type returns the list to its first row again.
    ASSERT_TRUE(p.selectScenario(3));
    p.applyReceivedOptions("carl TYPE=1 ");
    EXPECT_EQ(p.selectedRow(), 0);
}

TEST_F(DuskfallHostPanelTest, SavedStringFromElsewhereIsKeptWithinTheRules)
{
    DuskfallHostPanel& p =
        openWith(1, "PNAM='ann' SIDE=7 COLR=3 UCNT=abc TLVL=99 CRED=99999999999 AI=9 BASE=0 CRAT=5 ORE= FLAG=1");
    EXPECT_EQ(p.gameSettings(), (DuskfallGameSettings{.values = {0, 10, 10000, 6}, .switches = {1, 1, 1, 1, 0},
                                                      .scenario = ""}));
    EXPECT_EQ(p.valueBox(DuskfallValue::AiPlayers).text(), "6");
    EXPECT_EQ(p.selectedRow(), -1);
}

TEST_F(DuskfallHostPanelTest, MalformedReceivedStringsChangeNothing)
{
    DuskfallHostPanel& p = openWith(1);
    // These include an empty string, a sender with no items, a leading space, empty values, wrong
    // or lower-case keys, an unclosed quote, items a joiner does not send and overlong text. None
    // of them may send, mark an entry or alter the host string.
    for (const std::string& text :
         std::vector<std::string>{"", "bob", "bob ", " TYPE=1", "bob TYPE= SIDE= COLR=", "bob TYPE=99999999999 ",
                                  "bob TYP=1 SID=1 COL=2", "bob type=1", "bob =1 =2", "bob SCEN='unclosed TYPE",
                                  "bob AIRS=3 ORE=1 SCEN='x' UCNT=12", std::string(600, 'x'),
                                  "bob " + std::string(509, '=')})
        p.applyReceivedOptions(text);
    EXPECT_TRUE(host.sent.empty());
    EXPECT_TRUE(host.bitmaps.empty());
    EXPECT_TRUE(host.colours.empty());
    EXPECT_EQ(p.fullOptionString(), kDefaultHostString);
}

}  // namespace
}  // namespace tavlo::test

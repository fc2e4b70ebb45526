/*
 * Tests the joiner's side of the Duskfall lobby panel against FakeLobbyHost, which records what
 * the panel sends to the channel, the boxes it shows and the marks it puts on user-list entries.
 * Each test builds a panel for "bob", opens it, then drives it with received option strings,
 * colour presses or country choices, and checks both the records and the panel's own accessors.
 * The install type comes from the registry file that installDuskfall writes, so the product
 * listing and the FarholdInstalled value must be in place before the panel is built. openIn clears
 * the records after opening, so later checks see only what the step under test produced.
 */
#include "DuskfallInstall.h"
#include "FakeLobbyHost.h"
#include "support/TestEnvironment.h"
#include "lobby/duskfall/DuskfallCaptions.h"
#include "lobby/duskfall/DuskfallCountries.h"
#include "lobby/duskfall/DuskfallJoinPanel.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tavlo::test {
namespace {

// The panel is built in openIn only after the registry holds the install. Because host is declared
// before panel, the panel is destroyed before the host it was built with.
class DuskfallJoinPanelTest : public TestEnvironment {
protected:
    // Opens the panel of an installation without the expansion in a channel of `users` users
    // whose operator is the host "ann".
    DuskfallJoinPanel& openIn(int users, std::string_view saved = {})
    {
        // Passing 0 stores FarholdInstalled as the number 0, which the expansion cases read as no
        // expansion, so the joiner's TYPE is 0.
        EXPECT_TRUE(installDuskfall(host, registryPath(), 0));
        panel = std::make_unique<DuskfallJoinPanel>(host, "bob");
        // The user count and operator set are in place before open, so anything open reads of the
        // channel already sees them.
        host.users = users;
        host.operators = {"ann"};
        EXPECT_TRUE(panel->open(saved));
        // Drops the sends and marks that open made, so each test checks only what its own step
        // causes.
        host.clearRecords();
        return *panel;
    }

    FakeLobbyHost host;
    std::unique_ptr<DuskfallJoinPanel> panel;
};

// Opening sends a lone COLR=8 and then the full joiner string, each item followed by one space,
// and raises no box.
TEST_F(DuskfallJoinPanelTest, OpeningSendsColourEightThenTheFullJoinerString)
{
    ASSERT_TRUE(installDuskfall(host, registryPath(), 0));
    DuskfallJoinPanel p{host, "bob"};
    host.users = 2;
    ASSERT_TRUE(p.open());
    EXPECT_EQ(host.sent, (std::vector<std::string>{"COLR=8", "PNAM='bob' SIDE=0 COLR=8 TYPE=0 "}));
    EXPECT_TRUE(host.boxes.empty());
    EXPECT_EQ(host.bitmaps.at("bob"), 327);
    EXPECT_EQ(host.shortTexts.at("bob"), "(Russia)");
    // listColour packs red into the low byte: 135 | 115 << 8 | 59 << 16 gives 0x003B7387.
    EXPECT_EQ(host.colours.at("bob"), listColour(135, 115, 59));
    EXPECT_EQ(p.valueText(DuskfallValue::Credits), "10000");
    EXPECT_EQ(p.valueText(DuskfallValue::AiPlayers), "0");
    EXPECT_EQ(p.scenarioText(), "Frozen Crossing");
    EXPECT_EQ(p.switchLabel(DuskfallSwitch::Bases), "Bases ON");
    EXPECT_EQ(p.switchLabel(DuskfallSwitch::Crates), "Crates OFF");
    EXPECT_EQ(p.switchLabel(DuskfallSwitch::OreRegen), "Ore OFF");
    EXPECT_EQ(p.switchLabel(DuskfallSwitch::CaptureFlag), "Cap. Flag OFF");
    EXPECT_EQ(p.switchLabel(DuskfallSwitch::Shroud), "Shroud Idle");
    EXPECT_EQ(p.caption(LobbyText::Scenario), "Scenario:");
    // Only the Bases switch is on by default; values left out of the initializer are expected at
    // their defaults.
    EXPECT_EQ(p.gameSettings(), (DuskfallGameSettings{.switches = {1, 0, 0, 0, 0}, .scenario = "Frozen Crossing"}));
}

// One registry situation: whether findProductKey lists the product, whether its key exists, what
// FarholdInstalled holds, the TYPE expected in the join string, and the error text expected in a
// box.
struct InstallCase {
    const char* name;
    bool listed;                        // the product record exists
    bool keyExists;                     // its registry key exists
    std::optional<std::int32_t> value;  // FarholdInstalled
    int type;
    std::string box;  // "" for none
};

// Names each parameter by its case name in gtest's output.
void PrintTo(const InstallCase& c, std::ostream* out) { *out << c.name; }

class DuskfallExpansionTest : public TestEnvironment, public ::testing::WithParamInterface<InstallCase> {};

TEST_P(DuskfallExpansionTest, TheRegistryDecidesTheType)
{
    const InstallCase& c = GetParam();
    FakeLobbyHost host;
    // installDuskfall both lists the product and creates the key, so cases without a key skip it
    // and list the product by hand below.
    if (c.keyExists) {
        ASSERT_TRUE(installDuskfall(host, registryPath(), c.value));
    }
    // not_installed creates the key holding 1 but then drops the listing, so the panel finds no
    // game entry despite the registry value.
    if (!c.listed)
        host.productKeys.clear();
    else if (!c.keyExists)
        host.productKeys[ProductSku::Duskfall] = kDuskfallKey;
    DuskfallJoinPanel p{host, "bob"};
    ASSERT_TRUE(p.open());
    EXPECT_EQ(p.ownType(), c.type);
    // Whatever the registry holds, opening still sends the full joiner string, with TYPE carrying
    // the decided type.
    EXPECT_EQ(host.sent.back(), "PNAM='bob' SIDE=0 COLR=8 TYPE=" + std::to_string(c.type) + " ");
    EXPECT_EQ(host.boxes, c.box.empty() ? std::vector<std::string>{} : std::vector<std::string>{"Error: " + c.box});
}

// Only the number 1 gives type 1. The number 2 and a missing value give 0 without a box, while a
// missing key or a missing listing gives 0 together with its own error box.
INSTANTIATE_TEST_SUITE_P(Installations, DuskfallExpansionTest, ::testing::Values(
    InstallCase{"expansion", true, true, 1, 1, ""},
    InstallCase{"no_expansion", true, true, 0, 0, ""},
    InstallCase{"other_number", true, true, 2, 0, ""},
    InstallCase{"no_value", true, true, std::nullopt, 0, ""},
    InstallCase{"no_registry_key", true, false, std::nullopt, 0, "Can't find Duskfall registry information!!!!"},
    InstallCase{"not_installed", false, true, 1, 0, "Can't find Duskfall game entry!!!!"}));

// ownType is read straight after construction with no open, so the type is already decided when
// the panel is built.
TEST_F(DuskfallExpansionTest, AValueStoredAsTextIsNoExpansion)
{
    FakeLobbyHost host;
    ASSERT_TRUE(installDuskfall(host, registryPath(), std::nullopt));
    // The key was created without the value; the text "1" is then written into the same registry
    // file and is not taken as the number 1.
    ASSERT_EQ(RegistryStore(registryPath())
                  .setValue(RegistryRoot::LocalMachine, kDuskfallKey, "FarholdInstalled", RegistryValue::ofText("1")),
              RegistryError::Success);
    DuskfallJoinPanel p{host, "bob"};
    EXPECT_EQ(p.ownType(), 0);
    EXPECT_TRUE(host.boxes.empty());
}

// Options from the operator ann set every value, switch and the scenario, and also mark ann's
// entry from SIDE=2. None of this is sent back.
TEST_F(DuskfallJoinPanelTest, TheHostsOptionsAreShownAndStartedWith)
{
    DuskfallJoinPanel& p = openIn(2);
    p.applyReceivedOptions("ann PNAM='ann' SIDE=2 COLR=10 UCNT=09 TLVL=5 CRED=7000 AI=3 BASE=0 CRAT=1 ORE=1 FLAG=1 "
                           "SHAD=1 SCEN='My Map' ");
    // The box keeps the text "09" as received, while gameSettings below holds the number 9.
    EXPECT_EQ(p.valueText(DuskfallValue::UnitCount), "09");
    EXPECT_EQ(p.valueText(DuskfallValue::AiPlayers), "3");
    EXPECT_EQ(p.switchLabel(DuskfallSwitch::Bases), "Bases OFF");
    EXPECT_EQ(p.switchLabel(DuskfallSwitch::OreRegen), "Ore ON");
    EXPECT_EQ(p.switchLabel(DuskfallSwitch::CaptureFlag), "Cap. Flag ON");
    EXPECT_EQ(p.switchLabel(DuskfallSwitch::Shroud), "Shroud Grows");
    EXPECT_EQ(p.scenarioText(), "My Map");
    EXPECT_EQ(p.hostColour(), 10);
    EXPECT_EQ(host.bitmaps.at("ann"), 326);
    EXPECT_EQ(host.shortTexts.at("ann"), "(England)");
    EXPECT_EQ(host.colours.at("ann"), listColour(207, 0, 0));
    EXPECT_TRUE(host.sent.empty());
    EXPECT_EQ(p.gameSettings(), (DuskfallGameSettings{.values = {9, 5, 7000, 3}, .switches = {0, 1, 1, 1, 1},
                                                      .scenario = "My Map"}));
}

// Keys longer than the short key match by prefix: CRATES counts as CRAT, SHADOW as SHAD and
// AIRCRAFT as AI. OREX does not count as ORE.
TEST_F(DuskfallJoinPanelTest, KeysAreReadByTheirFirstFourLettersAndAIByItsTwo)
{
    DuskfallJoinPanel& p = openIn(2);
    p.applyReceivedOptions("ann AIRCRAFT=4 OREX=1 CRATES=0 SHADOW=1 ");
    EXPECT_EQ(p.valueText(DuskfallValue::AiPlayers), "4");
    EXPECT_EQ(p.switchValue(DuskfallSwitch::OreRegen), 0);
    EXPECT_EQ(p.switchValue(DuskfallSwitch::Shroud), 1);
    // A one-letter A and a lowercase ai leave the AI count at 4, so matching needs the whole short
    // key in capitals.
    p.applyReceivedOptions("ann A=5 ai=5 ORE=1 ");
    EXPECT_EQ(p.valueText(DuskfallValue::AiPlayers), "4");
    EXPECT_EQ(p.switchValue(DuskfallSwitch::OreRegen), 1);
}

// carl is not an operator. His SIDE=1 marks his own entry, and his COLR is still taken as
// hostColour, but his game values leave the settings at their defaults.
TEST_F(DuskfallJoinPanelTest, OnlyTheHostSetsTheGame)
{
    DuskfallJoinPanel& p = openIn(3);
    p.applyReceivedOptions("carl SIDE=1 COLR=9 UCNT=7 BASE=0 AI=2 SCEN='Elsewhere' ");
    EXPECT_EQ(host.bitmaps.at("carl"), 327);
    EXPECT_EQ(host.shortTexts.at("carl"), "(Ukraine)");
    EXPECT_EQ(p.hostColour(), 9);
    EXPECT_EQ(p.gameSettings(), (DuskfallGameSettings{.switches = {1, 0, 0, 0, 0}, .scenario = "Frozen Crossing"}));
}

// The joiner first takes 15. When the host then claims 15, the joiner falls back to 8 and
// announces it.
TEST_F(DuskfallJoinPanelTest, TheHostsColourPushesTheJoinerOnAndIsRefused)
{
    DuskfallJoinPanel& p = openIn(2);
    ASSERT_TRUE(p.pressColour(15));
    host.clearRecords();
    p.applyReceivedOptions("ann COLR=15 ");
    EXPECT_EQ(p.colour(), 8);
    EXPECT_EQ(host.sent, (std::vector<std::string>{"COLR=8"}));

    host.clearRecords();
    // Choosing the host's colour is refused with a box, and 16 and 2 are refused too. 9 is free
    // and is sent.
    EXPECT_FALSE(p.pressColour(15));
    EXPECT_EQ(host.boxes, (std::vector<std::string>{"Error: That is the host's color!"}));
    EXPECT_FALSE(p.pressColour(16));
    EXPECT_FALSE(p.pressColour(2));
    EXPECT_TRUE(p.pressColour(9));
    EXPECT_EQ(host.sent, (std::vector<std::string>{"COLR=9"}));

    // A value no button carries is kept as the host's and written black; it clashes with nothing.
    host.clearRecords();
    p.applyReceivedOptions("ann COLR=99 ");
    EXPECT_EQ(p.hostColour(), 99);
    EXPECT_EQ(host.colours.at("ann"), 0u);
    EXPECT_TRUE(p.pressColour(15));
}

// For each country the test checks the index sent, the bitmap and tag on bob's entry, and the side
// the game is told to spawn at.
TEST_F(DuskfallJoinPanelTest, ACountryIsSentByIndexAndToldToTheGameBySide)
{
    struct Case {
        int index;
        int bitmap;
        const char* tag;
        int spawnSide;
    };
    DuskfallJoinPanel& p = openIn(2);
    // The index and the spawn side differ for two countries: index 1 spawns at side 2 and index 2
    // at side 1, while 0, 3 and 4 keep their number.
    for (const Case& c : {Case{1, 327, "(Ukraine)", 2}, Case{2, 326, "(England)", 1}, Case{0, 327, "(Russia)", 0},
                          Case{3, 326, "(Germany)", 3}, Case{4, 326, "(France)", 4}}) {
        host.clearRecords();
        p.selectCountry(c.index);
        EXPECT_EQ(host.sent, (std::vector<std::string>{"SIDE=" + std::to_string(c.index)}));
        EXPECT_EQ(host.bitmaps.at("bob"), c.bitmap);
        EXPECT_EQ(host.shortTexts.at("bob"), c.tag);
        EXPECT_EQ(duskfallCountry(p.gameSettings().country).spawnSide, c.spawnSide);
    }
    host.clearRecords();
    // Index 5 is past the five countries, so nothing is sent and the country stays at the last
    // valid choice, 4.
    p.selectCountry(5);
    EXPECT_TRUE(host.sent.empty());
    EXPECT_EQ(p.country(), 4);
}

TEST_F(DuskfallJoinPanelTest, SavedStringIsAppliedByPositionAndSent)
{
    // SIDE and COLR of the saved string become the country and colour.
    DuskfallJoinPanel& p = openIn(2, "PNAM='bob' SIDE=3 COLR=13 TYPE=1 ");
    EXPECT_EQ(p.country(), 3);
    EXPECT_EQ(p.colour(), 13);
    EXPECT_EQ(host.bitmaps.size(), 0u);  // records were cleared after opening

    // A second host with no product listed. SIDE=9 and COLR=3 are not taken, so the string it
    // sends still carries country 0 and colour 8.
    FakeLobbyHost again;
    again.users = 2;
    DuskfallJoinPanel other{again, "bob"};
    ASSERT_TRUE(other.open("PNAM='bob' SIDE=9 COLR=3 "));
    EXPECT_EQ(other.country(), 0);
    EXPECT_EQ(other.colour(), 8);
    EXPECT_EQ(again.sent.back(), "PNAM='bob' SIDE=0 COLR=8 TYPE=0 ");
}

// After gameStarting, country and colour choices neither change anything nor send anything.
TEST_F(DuskfallJoinPanelTest, StartingFixesCountryAndColour)
{
    DuskfallJoinPanel& p = openIn(2);
    p.gameStarting();
    p.selectCountry(2);
    EXPECT_FALSE(p.pressColour(12));
    EXPECT_FALSE(p.controlsEnabled());
    EXPECT_TRUE(host.sent.empty());
    EXPECT_EQ(p.country(), 0);
}

TEST_F(DuskfallJoinPanelTest, MalformedOptionsFromTheHostChangeNothing)
{
    DuskfallJoinPanel& p = openIn(2);
    // Bad numbers, out-of-range values (TLVL=11, CRED=100000, AI=7, BASE=2), an overflowing ORE, a
    // 40-byte or tabbed or empty or unclosed scenario, an unquoted SCEN holding a colon or equals
    // sign, empty SIDE and COLR, a missing sender, a sender with no items, and a run of 509
    // quotes.
    for (const std::string& text : std::vector<std::string>{
             "ann UCNT=abc TLVL=11 CRED=100000 AI=7 BASE=2 CRAT= ORE=99999999999",
             "ann SCEN='" + std::string(40, 'x') + "' ", "ann SCEN='tab\there' ", "ann SCEN='' ",
             "ann SCEN='never closed", "ann SCEN=a:b SCEN=a=b ", "ann SIDE= COLR=", " SCEN='x'", "ann",
             "ann " + std::string(509, '\'')})
        p.applyReceivedOptions(text);
    EXPECT_TRUE(host.sent.empty());
    // hostColour stays -1, so even the empty COLR= set no host colour.
    EXPECT_EQ(p.hostColour(), -1);
    EXPECT_EQ(p.gameSettings(), (DuskfallGameSettings{.switches = {1, 0, 0, 0, 0}, .scenario = "Frozen Crossing"}));
    EXPECT_EQ(p.valueText(DuskfallValue::UnitCount), "0");
}

}  // namespace
}  // namespace tavlo::test

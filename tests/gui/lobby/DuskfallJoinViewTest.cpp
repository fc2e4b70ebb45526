/*
 * Drives the Duskfall joiner's view as bob, with ann set as the operator whose option lines the
 * panel takes in. Settings arrive through applyReceivedOptions, and the view must redraw its
 * fields and switch labels from them. Country and colour choices made with keys and clicks must
 * reach the panel and be sent as option lines that the fake host records. Members are built in
 * declaration order, so the panel binds to the host before the view binds to the panel.
 */
#include "Screenshots.h"
#include "ShowView.h"
#include "gui/lobby/ColourSwatchButton.h"
#include "gui/lobby/DuskfallJoinView.h"
#include "gui/lobby/DuskfallPlayerBox.h"
#include "lobby/duskfall/DuskfallJoinPanel.h"
#include "unit/lobby/FakeLobbyHost.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tavlo::test {
namespace {

using Lines = std::vector<std::string>;

class DuskfallJoinViewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        host.users = 2;
        host.operators = {"ann"};
        ASSERT_TRUE(panel.open());
        // Drops what opening the panel sent, so each test sees only what its own actions produce.
        host.clearRecords();
        ASSERT_TRUE(showView(view, {280, 480}, ShowUntil::Exposed));
    }
    // Clears the panel's listener before the members are destroyed in reverse order, view first.
    void TearDown() override { panel.setListener(nullptr); }

    FakeLobbyHost host;
    DuskfallJoinPanel panel{host, "bob"};
    DuskfallJoinView view{panel};
};

TEST_F(DuskfallJoinViewTest, ShowsTheHostsSettingsAsTheyArrive)
{
    EXPECT_EQ(view.switchLabel(DuskfallSwitch::Bases)->text(), "Bases ON");
    EXPECT_EQ(view.switchLabel(DuskfallSwitch::Crates)->text(), "Crates OFF");
    EXPECT_TRUE(view.valueField(DuskfallValue::AiPlayers)->isReadOnly());

    // A whole options line as ann sends it, led by her name; UCNT=09 checks that the field keeps
    // the text as sent, leading zero included.
    panel.applyReceivedOptions("ann PNAM='ann' SIDE=2 COLR=10 UCNT=09 TLVL=5 CRED=7000 AI=3 BASE=0 CRAT=1 ORE=1 "
                               "FLAG=1 SHAD=1 SCEN='My Map' ");
    EXPECT_EQ(view.valueField(DuskfallValue::UnitCount)->text(), "09");
    EXPECT_EQ(view.valueField(DuskfallValue::TechLevel)->text(), "5");
    EXPECT_EQ(view.valueField(DuskfallValue::Credits)->text(), "7000");
    EXPECT_EQ(view.valueField(DuskfallValue::AiPlayers)->text(), "3");
    EXPECT_EQ(view.switchLabel(DuskfallSwitch::Bases)->text(), "Bases OFF");
    EXPECT_EQ(view.switchLabel(DuskfallSwitch::OreRegen)->text(), "Ore ON");
    EXPECT_EQ(view.switchLabel(DuskfallSwitch::CaptureFlag)->text(), "Cap. Flag ON");
    EXPECT_EQ(view.switchLabel(DuskfallSwitch::Shroud)->text(), "Shroud Grows");
    EXPECT_EQ(view.scenarioField()->text(), "My Map");
    EXPECT_EQ(view.playerBox().nameField()->text(), "bob");
    saveScreenshot(view, "duskfall-join-panel");
}

TEST_F(DuskfallJoinViewTest, CountryAndColourReachThePanelAndTheHostsColourIsRefused)
{
    QComboBox* countries = view.playerBox().countryList();
    countries->setFocus();
    // Each Down step moves the list one entry and sends its own SIDE line, so two steps give
    // SIDE=1 then SIDE=2.
    QTest::keyClick(countries, Qt::Key_Down);
    QTest::keyClick(countries, Qt::Key_Down);
    EXPECT_EQ(host.sent, (Lines{"SIDE=1", "SIDE=2"}));
    EXPECT_EQ(panel.country(), 2);
    EXPECT_EQ(host.bitmaps.at("bob"), 326);

    // ann announces colour 11 first, so bob's click on it is refused with an error box and colour
    // 8 stays chosen.
    panel.applyReceivedOptions("ann COLR=11 ");
    host.clearRecords();
    QTest::mouseClick(view.playerBox().colourButton(11), Qt::LeftButton);
    EXPECT_EQ(host.boxes, Lines{"Error: That is the host's color!"});
    EXPECT_TRUE(view.playerBox().colourButton(8)->chosen());
    EXPECT_FALSE(view.playerBox().colourButton(11)->chosen());

    host.clearRecords();
    QTest::mouseClick(view.playerBox().colourButton(9), Qt::LeftButton);
    EXPECT_EQ(host.sent, Lines{"COLR=9"});
    EXPECT_TRUE(view.playerBox().colourButton(9)->chosen());

    // Once the game starts, the country list and the colour buttons no longer accept input.
    panel.gameStarting();
    EXPECT_FALSE(countries->isEnabled());
    EXPECT_FALSE(view.playerBox().colourButton(10)->isEnabled());
}

}  // namespace
}  // namespace tavlo::test

/*
 * Drives the Ironvale joiner's view as bob, with ann as the operator whose option lines fill
 * read-only fields, toggle labels and the scenario name. Only the side radios and the colour
 * buttons take input; they send through the panel to the fake host until gameStarting disables
 * them. A colour that ann already holds is refused with an error box and the previous choice stays
 * chosen.
 */
#include "Screenshots.h"
#include "ShowView.h"
#include "gui/lobby/ColourSwatchButton.h"
#include "gui/lobby/IronvaleJoinView.h"
#include "gui/lobby/IronvalePlayerBox.h"
#include "lobby/ironvale/IronvaleColours.h"
#include "lobby/ironvale/IronvaleJoinPanel.h"
#include "unit/lobby/FakeLobbyHost.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSlider>
#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tavlo::test {
namespace {

class IronvaleJoinViewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        host.users = 2;
        host.operators = {"ann"};
        ASSERT_TRUE(panel.open());
        host.clearRecords();
        ASSERT_TRUE(showView(view, {260, 360}, ShowUntil::Exposed));
    }
    void TearDown() override { panel.setListener(nullptr); }

    FakeLobbyHost host;
    IronvaleJoinPanel panel{host, "bob"};
    IronvaleJoinView view{panel};
};

TEST_F(IronvaleJoinViewTest, ShowsTheHostsSettingsReadOnly)
{
    EXPECT_EQ(view.valueField(IronvaleValue::Credits)->text(), "3000");
    EXPECT_EQ(view.scenarioField()->text(), "Border Skirmish");

    // SCEN=70 differs from the default scenario; the view shows the scenario's name, not its
    // number.
    panel.applyReceivedOptions("ann UCNT=30 TLVL=7 CRED=500 BASE=0 CRAT=1 VRDT=0 ARTI=2 SCEN=70 COLR=2");
    EXPECT_EQ(view.valueField(IronvaleValue::UnitCount)->text(), "30");
    EXPECT_EQ(view.valueField(IronvaleValue::TechLevel)->text(), "7");
    EXPECT_EQ(view.valueField(IronvaleValue::Credits)->text(), "500");
    EXPECT_EQ(view.toggleLabel(IronvaleToggle::Bases)->text(), "Bases OFF");
    EXPECT_EQ(view.toggleLabel(IronvaleToggle::Crates)->text(), "Crates ON");
    EXPECT_EQ(view.toggleLabel(IronvaleToggle::AI)->text(), "Cap The Flag");
    EXPECT_EQ(view.scenarioField()->text(), "Vantor Outpost");

    for (const IronvaleValue value : kIronvaleValues)
        EXPECT_TRUE(view.valueField(value)->isReadOnly());
    EXPECT_TRUE(view.scenarioField()->isReadOnly());
    // Only the side radios and the colour buttons act: no slider, list or push button at all.
    EXPECT_TRUE(view.findChildren<QSlider*>().isEmpty());
    EXPECT_TRUE(view.findChildren<QAbstractItemView*>().isEmpty());
    // Two side radios plus one button per colour; any extra button in the view would change this
    // count.
    EXPECT_EQ(view.findChildren<QAbstractButton*>().size(), 2 + kIronvaleColourCount);
    test::saveScreenshot(view, "ironvale-join-panel");
}

TEST_F(IronvaleJoinViewTest, SideAndColourReachThePanelUntilTheGameStarts)
{
    // ann announces colour 2 first, so bob's click on it must be refused.
    panel.applyReceivedOptions("ann COLR=2");
    host.clearRecords();
    QTest::mouseClick(view.playerBox().colourButton(2), Qt::LeftButton);
    EXPECT_EQ(host.boxes, std::vector<std::string>{"Error: That is the host's color!"});
    EXPECT_TRUE(view.playerBox().colourButton(0)->chosen());
    EXPECT_FALSE(view.playerBox().colourButton(2)->chosen());

    QTest::mouseClick(view.playerBox().colourButton(4), Qt::LeftButton);
    EXPECT_EQ(panel.colour(), 4);
    EXPECT_TRUE(view.playerBox().colourButton(4)->chosen());
    // A successful colour choice is also checked through the name field's text colour.
    EXPECT_EQ(view.playerBox().nameField()->palette().color(QPalette::Text), QColor(0, 128, 0));

    host.clearRecords();
    QTest::mouseClick(view.playerBox().sideButton(1), Qt::LeftButton);
    EXPECT_EQ(host.sent, std::vector<std::string>{"SIDE=1"});
    EXPECT_TRUE(view.playerBox().sideButton(1)->isChecked());

    // gameStarting alone disables the player box controls; no start is clicked in this test.
    panel.gameStarting();
    EXPECT_FALSE(view.playerBox().sideButton(0)->isEnabled());
    EXPECT_FALSE(view.playerBox().colourButton(3)->isEnabled());
}

}  // namespace
}  // namespace tavlo::test

/*
 * Tests DuskfallHostView, the widget side of a DuskfallHostPanel that talks to a FakeLobbyHost.
 * The host records each line the panel sends, each message box and each short text. The view must
 * show the panel's values and redraw when saved options change. Clicks, keys, slider moves and
 * typed values must reach the panel, which decides what gets sent. The fixture opens the panel for
 * "ann", clears the host's records and shows the view until it is active, so focus and key events
 * work.
 */
#include "Screenshots.h"
#include "ShowView.h"
#include "gui/lobby/ColourSwatchButton.h"
#include "gui/lobby/DuskfallHostView.h"
#include "gui/lobby/DuskfallPlayerBox.h"
#include "gui/lobby/ValueRow.h"
#include "lobby/duskfall/DuskfallHostPanel.h"
#include "unit/lobby/FakeLobbyHost.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSlider>
#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tavlo::test {
namespace {

using Lines = std::vector<std::string>;

class DuskfallHostViewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Set before open, so the panel opens with two users in the room.
        host.users = 2;
        ASSERT_TRUE(panel.open());
        panel.refreshOwnEntry();
        // Anything sent while opening is dropped, so each test sees only what its own actions
        // send.
        host.clearRecords();
        ASSERT_TRUE(showView(view, {280, 600}, ShowUntil::Active));
    }
    // Runs before the members are destroyed. The view is destroyed before the panel, in reverse
    // declaration order.
    void TearDown() override { panel.setListener(nullptr); }

    ValueRow& row(DuskfallValue value) { return view.valueRow(value); }
    QCheckBox* box(DuskfallSwitch option) { return view.switchBox(option); }
    // On its mark: a check box wider than its text takes no click beyond the text.
    void click(DuskfallSwitch option)
    {
        QTest::mouseClick(box(option), Qt::LeftButton, {}, QPoint(6, box(option)->height() / 2));
    }
    void typeInto(DuskfallValue value, const char* text)
    {
        QLineEdit* edit = row(value).box();
        edit->setFocus();
        // Selecting everything first makes the typed text replace the old value instead of adding
        // to it.
        edit->selectAll();
        QTest::keyClicks(edit, QString::fromUtf8(text));
    }

    FakeLobbyHost host;
    DuskfallHostPanel panel{host, "ann"};
    DuskfallHostView view{panel};
};

TEST_F(DuskfallHostViewTest, ShowsWhatThePanelHoldsAndRedrawsWhenItChanges)
{
    EXPECT_EQ(row(DuskfallValue::UnitCount).box()->text(), "0");
    EXPECT_EQ(row(DuskfallValue::Credits).box()->text(), "10000");
    // Credits take at most five digits, and AI players one.
    EXPECT_EQ(row(DuskfallValue::Credits).box()->maxLength(), 5);
    EXPECT_EQ(row(DuskfallValue::AiPlayers).box()->maxLength(), 1);
    QSlider* units = row(DuskfallValue::UnitCount).slider();
    EXPECT_EQ(units->maximum(), 12);
    EXPECT_EQ(row(DuskfallValue::Credits).slider()->tickInterval(), 1000);
    EXPECT_EQ(row(DuskfallValue::AiPlayers).slider()->maximum(), 6);
    EXPECT_EQ(box(DuskfallSwitch::Bases)->text(), "Bases");
    EXPECT_EQ(box(DuskfallSwitch::Shroud)->text(), "Shroud Grows");
    for (const DuskfallSwitch option : kDuskfallSwitches)
        EXPECT_EQ(box(option)->isChecked(), panel.switchTicked(option)) << box(option)->text().toStdString();
    EXPECT_EQ(view.scenarioList()->count(), 24);
    EXPECT_EQ(view.scenarioList()->currentRow(), 0);
    EXPECT_EQ(view.scenarioList()->item(0)->text(), "Frozen Crossing");
    EXPECT_EQ(view.startButton()->text(), "Start the Game!");
    EXPECT_TRUE(view.startButton()->isEnabled());
    QComboBox* countries = view.playerBox().countryList();
    ASSERT_EQ(countries->count(), 5);
    EXPECT_EQ(countries->itemText(2), "England");
    EXPECT_EQ(countries->currentIndex(), 0);
    EXPECT_TRUE(view.playerBox().colourButton(8)->chosen());
    EXPECT_EQ(view.playerBox().nameField()->text(), "ann");
    EXPECT_EQ(view.playerBox().nameField()->palette().color(QPalette::Text), QColor(135, 115, 59));

    // BASE=0 switches the unit range to 1–50 below. SIDE=3 and COLR=14 pick country 3 and colour
    // button 14.
    panel.applySavedOptions("PNAM='ann' SIDE=3 COLR=14 UCNT=30 TLVL=4 CRED=2000 AI=5 BASE=0 CRAT=0 ORE=1 FLAG=0 "
                            "SHAD=1 SCEN='" + panel.scenarioRows()[4] + "' ");
    EXPECT_EQ(units->minimum(), 1);
    EXPECT_EQ(units->maximum(), 50);
    EXPECT_EQ(units->value(), 30);
    EXPECT_EQ(row(DuskfallValue::TechLevel).box()->text(), "4");
    EXPECT_EQ(row(DuskfallValue::AiPlayers).slider()->value(), 5);
    EXPECT_FALSE(box(DuskfallSwitch::Bases)->isChecked());
    EXPECT_FALSE(box(DuskfallSwitch::Crates)->isChecked());
    EXPECT_TRUE(box(DuskfallSwitch::Shroud)->isChecked());
    EXPECT_EQ(view.scenarioList()->currentRow(), 4);
    EXPECT_EQ(countries->currentIndex(), 3);
    EXPECT_TRUE(view.playerBox().colourButton(14)->chosen());
    EXPECT_FALSE(view.playerBox().colourButton(8)->chosen());
    EXPECT_EQ(view.playerBox().nameField()->palette().color(QPalette::Base), QColor(143, 227, 203));
    saveScreenshot(view, "duskfall-host-panel");
}

TEST_F(DuskfallHostViewTest, CountryColourAndScenarioReachThePanel)
{
    QComboBox* countries = view.playerBox().countryList();
    countries->setFocus();
    // One step down from country 0 sends SIDE=1 and puts the new country into ann's short text.
    QTest::keyClick(countries, Qt::Key_Down);
    EXPECT_EQ(host.sent, Lines{"SIDE=1"});
    EXPECT_EQ(host.shortTexts.at("ann"), "(Ukraine)");
    EXPECT_NE(QApplication::focusWidget(), countries) << "a picked country gives the keys back";

    host.clearRecords();
    QTest::mouseClick(view.playerBox().colourButton(12), Qt::LeftButton);
    EXPECT_EQ(host.sent, Lines{"COLR=12"});
    EXPECT_TRUE(view.playerBox().colourButton(12)->chosen());
    EXPECT_FALSE(view.playerBox().colourButton(8)->chosen());

    host.clearRecords();
    QListWidget* list = view.scenarioList();
    // The item is scrolled into view first, so its rect is inside the viewport when it is clicked.
    list->scrollToItem(list->item(2));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(2)).center());
    EXPECT_EQ(host.sent, Lines{"SCEN='" + panel.scenarioRows()[2] + "'"});
    EXPECT_EQ(panel.selectedRow(), 2);
}

TEST_F(DuskfallHostViewTest, SwitchClicksAskThePanelWhichTicksTheOtherToo)
{
    click(DuskfallSwitch::Crates);
    // Crates start ticked, so one click sends CRAT=0.
    EXPECT_EQ(host.sent, Lines{"CRAT=0"});
    EXPECT_FALSE(box(DuskfallSwitch::Crates)->isChecked());

    host.clearRecords();
    click(DuskfallSwitch::Bases);
    // Turning bases off sends a unit count of 1 before BASE=0 and widens the unit slider to a
    // maximum of 50.
    EXPECT_EQ(host.sent, (Lines{"UCNT=1", "BASE=0"}));
    EXPECT_EQ(row(DuskfallValue::UnitCount).slider()->maximum(), 50);
    EXPECT_EQ(row(DuskfallValue::UnitCount).box()->text(), "1");

    host.clearRecords();
    click(DuskfallSwitch::CaptureFlag);
    // The flag needs bases, so ticking it also sends UCNT=1 and BASE=1, and the unit maximum drops
    // back to 12.
    EXPECT_EQ(host.sent, (Lines{"FLAG=1", "UCNT=1", "BASE=1"}));
    EXPECT_TRUE(box(DuskfallSwitch::CaptureFlag)->isChecked());
    EXPECT_TRUE(box(DuskfallSwitch::Bases)->isChecked()) << "the flag brings the bases back";
    EXPECT_EQ(row(DuskfallValue::UnitCount).slider()->maximum(), 12);
}

TEST_F(DuskfallHostViewTest, SliderSendsWhenAMovementEndsOnly)
{
    QSlider* ai = row(DuskfallValue::AiPlayers).slider();
    ai->setFocus();
    // A key step starts and ends a move in one go, so it is sent at once.
    QTest::keyClick(ai, Qt::Key_Right);
    EXPECT_EQ(host.sent, Lines{"AI=1"}) << "a key step ends at once";
    EXPECT_EQ(row(DuskfallValue::AiPlayers).box()->text(), "1");

    host.clearRecords();
    // While the slider is held down, the box and the panel's settings follow each position, but
    // nothing is sent until it is let go.
    ai->setSliderDown(true);
    ai->setSliderPosition(4);
    ai->setSliderPosition(5);
    EXPECT_EQ(row(DuskfallValue::AiPlayers).box()->text(), "5");
    EXPECT_EQ(panel.gameSettings().value(DuskfallValue::AiPlayers), 5);
    EXPECT_TRUE(host.sent.empty());
    ai->setSliderDown(false);
    EXPECT_EQ(host.sent, Lines{"AI=5"});
}

TEST_F(DuskfallHostViewTest, TypedValueIsCheckedOnEnterAndWhenTheBoxIsLeft)
{
    QLineEdit* units = row(DuskfallValue::UnitCount).box();
    typeInto(DuskfallValue::UnitCount, "7");
    EXPECT_TRUE(host.sent.empty());
    // Typing alone sends nothing. Return commits the value and moves the slider to match.
    QTest::keyClick(units, Qt::Key_Return);
    EXPECT_EQ(host.sent, Lines{"UCNT=7"});
    EXPECT_EQ(row(DuskfallValue::UnitCount).slider()->value(), 7);

    host.clearRecords();
    // 13 is above the maximum of 12. On Tab the host shows an error box, the old 7 comes back and
    // no line is sent.
    typeInto(DuskfallValue::UnitCount, "13");
    QTest::keyClick(units, Qt::Key_Tab);
    EXPECT_EQ(host.boxes, Lines{"Error: Value out of range, it must be between 0 and 12"});
    EXPECT_EQ(units->text(), "7");
    EXPECT_EQ(QApplication::focusWidget(), units) << "a refusal brings the focus back";
    EXPECT_TRUE(host.sent.empty());

    host.clearRecords();
    typeInto(DuskfallValue::Credits, "500");
    // Leaving a box with Tab commits an in-range value just as Return does.
    QTest::keyClick(row(DuskfallValue::Credits).box(), Qt::Key_Tab);
    EXPECT_EQ(host.sent, Lines{"CRED=500"});
    EXPECT_TRUE(host.boxes.empty());
}

TEST_F(DuskfallHostViewTest, StartDisablesEveryControl)
{
    QTest::mouseClick(view.startButton(), Qt::LeftButton);
    EXPECT_EQ(host.sent, Lines{"STARTG"});
    std::vector<QWidget*> controls{view.startButton(), view.scenarioList(), view.playerBox().countryList(),
                                   view.playerBox().colourButton(15)};
    for (const DuskfallValue value : kDuskfallValues) {
        controls.push_back(row(value).slider());
        controls.push_back(row(value).box());
    }
    for (const DuskfallSwitch option : kDuskfallSwitches)
        controls.push_back(box(option));
    for (QWidget* control : controls)
        EXPECT_FALSE(control->isEnabled()) << control->metaObject()->className();
}

}  // namespace
}  // namespace tavlo::test

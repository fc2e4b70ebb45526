/*
 * Exercises the Ironvale host's view as ann, checking that its value rows, toggles, scenario list,
 * start button and player box mirror the host panel and that input reaches the panel and the fake
 * host. A value row pairs a line edit with a slider: typing changes only the panel's pending text
 * until Enter or the start button commits it, while slider steps send at once and a drag sends
 * only on release. A refused value puts back the last good text and raises an error box that the
 * fake host records. The window is made active so focus moves land where the tests put them.
 */
#include "Screenshots.h"
#include "ShowView.h"
#include "gui/lobby/ColourSwatchButton.h"
#include "gui/lobby/IronvaleHostView.h"
#include "gui/lobby/IronvalePlayerBox.h"
#include "gui/lobby/ValueRow.h"
#include "lobby/ironvale/IronvaleHostPanel.h"
#include "unit/lobby/FakeLobbyHost.h"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tavlo::test {
namespace {

class IronvaleHostViewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        host.users = 2;
        ASSERT_TRUE(panel.open());
        // Runs before the records are cleared, so what it sends is not counted by the tests.
        panel.refreshOwnEntry();
        host.clearRecords();
        // Active rather than just exposed, because setFocus and focusWidget act only within the
        // active window.
        ASSERT_TRUE(showView(view, {260, 520}, ShowUntil::Active));
    }
    void TearDown() override { panel.setListener(nullptr); }

    // Gives the view's row for one value, which holds both its box and its slider.
    ValueRow& row(IronvaleValue value) { return view.valueRow(value); }
    // Replaces what the box holds by typing `text`, as a user selecting it all and typing does.
    void typeInto(IronvaleValue value, const char* text)
    {
        QLineEdit* box = row(value).box();
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, QString::fromUtf8(text));
    }

    FakeLobbyHost host;
    IronvaleHostPanel panel{host, "ann"};
    IronvaleHostView view{panel};
};

TEST_F(IronvaleHostViewTest, ShowsWhatThePanelHoldsAndRedrawsWhenItChanges)
{
    EXPECT_EQ(row(IronvaleValue::UnitCount).box()->text(), "6");
    EXPECT_EQ(row(IronvaleValue::Credits).box()->text(), "3000");
    // Four characters fit the 0 to 9999 range that the credits refusal message states.
    EXPECT_EQ(row(IronvaleValue::Credits).box()->maxLength(), 4);
    QSlider* units = row(IronvaleValue::UnitCount).slider();
    EXPECT_EQ(units->value(), 6);
    EXPECT_EQ(units->minimum(), 0);
    EXPECT_EQ(units->maximum(), 12);
    EXPECT_EQ(row(IronvaleValue::Credits).slider()->tickInterval(), 1000);
    EXPECT_EQ(view.toggleButton(IronvaleToggle::Bases)->text(), "Bases ON");
    EXPECT_EQ(view.toggleButton(IronvaleToggle::AI)->text(), "AI OFF");
    EXPECT_EQ(view.scenarioList()->count(), 16);
    EXPECT_EQ(view.scenarioList()->currentRow(), 0);
    EXPECT_EQ(view.scenarioList()->item(0)->text(), "Border Skirmish");
    EXPECT_EQ(view.startButton()->text(), "Start the Game!");
    EXPECT_TRUE(view.startButton()->isEnabled());
    EXPECT_TRUE(view.playerBox().sideButton(0)->isChecked());
    EXPECT_EQ(view.playerBox().sideButton(1)->text(), "Skarn");
    EXPECT_TRUE(view.playerBox().colourButton(0)->chosen());
    EXPECT_EQ(view.playerBox().nameField()->text(), "ann");
    EXPECT_EQ(view.playerBox().nameField()->palette().color(QPalette::Text), QColor(128, 128, 0));

    // With BASE=0 the unit slider's maximum goes from 12 to 50, as the Bases toggle test also
    // shows, so UCNT=30 is in range.
    panel.applySavedOptions("PNAM='ann' SIDE=1 COLR=4 UCNT=30 TLVL=7 CRED=500 BASE=0 CRAT=1 VRDT=1 ARTI=2 SCEN=72 TYPE=0 ");
    EXPECT_EQ(units->maximum(), 50);
    EXPECT_EQ(units->value(), 30);
    EXPECT_EQ(row(IronvaleValue::UnitCount).box()->text(), "30");
    EXPECT_EQ(row(IronvaleValue::Credits).box()->text(), "500");
    EXPECT_EQ(view.toggleButton(IronvaleToggle::Bases)->text(), "Bases OFF");
    EXPECT_EQ(view.toggleButton(IronvaleToggle::AI)->text(), "Cap The Flag");
    EXPECT_EQ(view.scenarioList()->currentRow(), panel.selectedRow());
    EXPECT_TRUE(view.playerBox().sideButton(1)->isChecked());
    EXPECT_FALSE(view.playerBox().sideButton(0)->isChecked());
    EXPECT_TRUE(view.playerBox().colourButton(4)->chosen());
    EXPECT_FALSE(view.playerBox().colourButton(0)->chosen());
    EXPECT_EQ(view.playerBox().nameField()->palette().color(QPalette::Text), QColor(0, 128, 0));
    test::saveScreenshot(view, "ironvale-host-panel");
}

TEST_F(IronvaleHostViewTest, TypedValueWaitsForEnterAndARefusalPutsTheFocusBack)
{
    QLineEdit* units = row(IronvaleValue::UnitCount).box();
    typeInto(IronvaleValue::UnitCount, "9");
    EXPECT_TRUE(host.sent.empty()) << "typing alone sends nothing";
    // The typed text lives only in the panel's value box; the committed setting keeps 6 until
    // Enter.
    EXPECT_EQ(panel.valueBox(IronvaleValue::UnitCount).text(), "9");
    EXPECT_EQ(panel.gameSettings().unitCount, 6);

    QTest::keyClick(units, Qt::Key_Return);
    EXPECT_EQ(host.sent, std::vector<std::string>{"UCNT=9"});
    EXPECT_EQ(row(IronvaleValue::UnitCount).slider()->value(), 9);

    // 13 is above the maximum of 12 with bases on, so Enter is refused, the box goes back to 9 and
    // an error box is recorded.
    typeInto(IronvaleValue::UnitCount, "13");
    QTest::keyClick(units, Qt::Key_Return);
    EXPECT_EQ(units->text(), "9");
    EXPECT_EQ(host.boxes, std::vector<std::string>{"Error: Value out of range, it must be between 0 and 12"});

    // The start accepts what was typed first: a refusal there brings the focus back to the box.
    host.clearRecords();
    QLineEdit* credits = row(IronvaleValue::Credits).box();
    // 12a is not a number, so the start button's commit fails the range check, the box returns to
    // 3000 and STARTG is never sent.
    typeInto(IronvaleValue::Credits, "12a");
    QTest::mouseClick(view.startButton(), Qt::LeftButton);
    EXPECT_EQ(credits->text(), "3000");
    EXPECT_EQ(QApplication::focusWidget(), credits);
    EXPECT_EQ(host.boxes, std::vector<std::string>{"Error: Value out of range, it must be between 0 and 9999"});
    EXPECT_TRUE(host.sent.empty());
}

TEST_F(IronvaleHostViewTest, SliderSendsOnStepsAndReleaseButNotWhileDragged)
{
    QSlider* level = row(IronvaleValue::TechLevel).slider();
    level->setFocus();
    // A keyboard step counts as a finished move and is sent at once.
    QTest::keyClick(level, Qt::Key_Right);
    EXPECT_EQ(host.sent, std::vector<std::string>{"TLVL=4"});
    EXPECT_EQ(row(IronvaleValue::TechLevel).box()->text(), "4");

    host.clearRecords();
    // What a mouse on the thumb does: hold it, move it, let go.
    level->setSliderDown(true);
    // While the thumb is held, each position updates the box and the panel's setting but sends
    // nothing.
    level->setSliderPosition(6);
    EXPECT_EQ(row(IronvaleValue::TechLevel).box()->text(), "6");
    EXPECT_EQ(panel.gameSettings().techLevel, 6);
    EXPECT_TRUE(host.sent.empty());
    // Releasing sends the final value once, not each position passed on the way.
    level->setSliderDown(false);
    EXPECT_EQ(host.sent, std::vector<std::string>{"TLVL=6"});
}

TEST_F(IronvaleHostViewTest, ButtonsAndListReachThePanelAndTheStartDisablesAll)
{
    QTest::mouseClick(view.playerBox().colourButton(3), Qt::LeftButton);
    EXPECT_EQ(panel.colour(), 3);
    EXPECT_TRUE(view.playerBox().colourButton(3)->chosen());
    EXPECT_FALSE(view.playerBox().colourButton(0)->chosen());
    // Choosing a colour also recolours ann's entry in the host's user list.
    EXPECT_EQ(host.colours.at("ann"), listColour(148, 84, 20));

    host.clearRecords();
    QTest::mouseClick(view.playerBox().sideButton(1), Qt::LeftButton);
    EXPECT_EQ(host.sent, std::vector<std::string>{"SIDE=1"});
    // A side change also changes the bitmap of ann's entry in the user list.
    EXPECT_EQ(host.bitmaps.at("ann"), 320);

    host.clearRecords();
    QTest::mouseClick(view.toggleButton(IronvaleToggle::Bases), Qt::LeftButton);
    // Turning bases off sends the unit count before BASE=0, and the unit slider's maximum grows
    // from 12 to 50.
    EXPECT_EQ(host.sent, (std::vector<std::string>{"UCNT=6", "BASE=0"}));
    EXPECT_EQ(view.toggleButton(IronvaleToggle::Bases)->text(), "Bases OFF");
    EXPECT_EQ(row(IronvaleValue::UnitCount).slider()->maximum(), 50);

    host.clearRecords();
    QListWidget* list = view.scenarioList();
    // Clicks the centre of the third row; the SCEN value sent is 3, one more than the row index 2.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(2)).center());
    EXPECT_EQ(host.sent, std::vector<std::string>{"SCEN=3"});
    EXPECT_EQ(panel.selectedRow(), 2);

    host.clearRecords();
    QTest::mouseClick(view.startButton(), Qt::LeftButton);
    EXPECT_EQ(host.sent, std::vector<std::string>{"STARTG"});
    // After STARTG every slider, box and toggle must be disabled, plus the start button, the list
    // and a sample of side and colour buttons.
    std::vector<QWidget*> controls{view.startButton(), list, view.playerBox().sideButton(0),
                                   view.playerBox().colourButton(5)};
    for (const IronvaleValue value : kIronvaleValues) {
        controls.push_back(row(value).slider());
        controls.push_back(row(value).box());
    }
    for (const IronvaleToggle toggle : kIronvaleToggles)
        controls.push_back(view.toggleButton(toggle));
    for (QWidget* control : controls)
        EXPECT_FALSE(control->isEnabled()) << control->metaObject()->className();
}

}  // namespace
}  // namespace tavlo::test

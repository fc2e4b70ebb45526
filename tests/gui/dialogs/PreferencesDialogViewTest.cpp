/*
 * Tests the preferences dialog view over a PreferencesDialog that holds working copies of a
 * PreferencesRecord, uses a scripted UI for the font chooser, and reports help requests through a
 * callback. Check boxes and the font label are filled from the dialog when the view is built.
 * Button presses change only the dialog's working state. Tests that need an answer press a
 * standard button from a queued timer while run() is going.
 */
#include "gui/dialogs/PreferencesDialogView.h"

#include "Screenshots.h"
#include "settings/PreferencesDialog.h"
#include "support/ScriptedUi.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace tavlo {
namespace {

PreferencesRecord startingRecord()
{
    PreferencesRecord record;
    record.filter = true;
    record.sounds = false;
    // Sound depth 0 is what leaves the 16-bit box unticked in the view.
    record.soundDepth = 0;
    return record;
}

class PreferencesDialogViewTest : public ::testing::Test {
protected:
    // Runs the view and presses `button` once its loop is running.
    int runAndPress(PreferencesDialogView& view, QDialogButtonBox::StandardButton button)
    {
        // Queued so that the click arrives after run() has started its modal loop and can end it.
        QTimer::singleShot(0, &view, [&view, button] { QTest::mouseClick(view.buttons()->button(button), Qt::LeftButton); });
        return view.run();
    }

    PreferencesRecord record = startingRecord();
    test::ScriptedUi ui;
    std::vector<std::pair<std::string, std::string>> helpRequests;
    // Records each help request's file and topic and returns true.
    PreferencesDialog dialog{record, ui, [this](const std::string& file, const std::string& key) {
                                 helpRequests.emplace_back(file, key);
                                 return true;
                             }};
};

TEST_F(PreferencesDialogViewTest, ShowsTheRecordAsTheDialogHoldsIt)
{
    PreferencesDialogView view(dialog);
    EXPECT_EQ(view.windowTitle(), "Preferences");
    EXPECT_TRUE(view.filterBox()->isChecked());
    EXPECT_FALSE(view.soundsBox()->isChecked());
    EXPECT_FALSE(view.sixteenBitBox()->isChecked());
    // The font label starts from the record's font face, which this fixture does not set.
    EXPECT_TRUE(view.fontLabel()->text().contains("MS Serif"));
    view.show();
    test::saveScreenshot(view, "preferences_dialog");
}

TEST_F(PreferencesDialogViewTest, OkAnswersOkWithTheClickedBoxesInTheDialog)
{
    PreferencesDialogView view(dialog);
    view.soundsBox()->click();
    view.filterBox()->click();
    view.sixteenBitBox()->click();

    // The three clicks happen before run(), so the dialog already holds the toggled values when OK
    // is pressed.
    EXPECT_EQ(runAndPress(view, QDialogButtonBox::Ok), DialogAnswer::Ok);
    EXPECT_TRUE(dialog.soundsChecked());
    EXPECT_FALSE(dialog.filterChecked());
    EXPECT_TRUE(dialog.sixteenBitChecked());
    // Taking the values into the record is the caller's step after OK.
    EXPECT_FALSE(record.sounds);
}

TEST_F(PreferencesDialogViewTest, CancelAnswersCancel)
{
    PreferencesDialogView view(dialog);
    view.soundsBox()->click();
    // Cancel answers Cancel even after a box has been clicked.
    EXPECT_EQ(runAndPress(view, QDialogButtonBox::Cancel), DialogAnswer::Cancel);
}

TEST_F(PreferencesDialogViewTest, FontButtonRunsTheChooserAndShowsTheChoice)
{
    // The font the scripted chooser will hand back, in bold at 10 points.
    ui.fontAnswers.push_back({"DejaVu Sans", -13, 10, 700, true});
    PreferencesDialogView view(dialog);
    QTest::mouseClick(view.fontButton(), Qt::LeftButton);

    ASSERT_EQ(ui.fontSeeds.size(), 1u);
    // The chooser is seeded with the dialog's current font before it answers.
    EXPECT_EQ(ui.fontSeeds[0].faceName, "MS Serif");
    EXPECT_EQ(dialog.workingFont().faceName, "DejaVu Sans");
    EXPECT_TRUE(view.fontLabel()->text().contains("DejaVu Sans"));
    EXPECT_TRUE(view.fontLabel()->text().contains("10"));
}

TEST_F(PreferencesDialogViewTest, HelpOpensThePreferencesTopic)
{
    PreferencesDialogView view(dialog);
    QTest::mouseClick(view.buttons()->button(QDialogButtonBox::Help), Qt::LeftButton);
    ASSERT_EQ(helpRequests.size(), 1u);
    // Help asks for the "Preferences" topic in "tavlo.hlp", once per click.
    EXPECT_EQ(helpRequests[0].first, "tavlo.hlp");
    EXPECT_EQ(helpRequests[0].second, "Preferences");
}

}  // namespace
}  // namespace tavlo

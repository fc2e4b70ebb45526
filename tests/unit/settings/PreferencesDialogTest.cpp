/*
 * Tests PreferencesDialog, which edits a working copy of a PreferencesRecord and writes it back
 * only when accepted, and chooseDisplayFont, which writes a chooser's answer straight into the
 * record. Font choosers run through ScriptedUi: each call records the font it was seeded with in
 * fontSeeds and takes the next queued fontAnswers entry, and an empty queue means the chooser was
 * cancelled. Help goes to a callback that records each topic asked for.
 */
#include "settings/DisplayFont.h"
#include "settings/PreferencesDialog.h"

#include "support/ScriptedUi.h"

#include <gtest/gtest.h>

#include <vector>

namespace tavlo {
namespace {

class PreferencesDialogTest : public ::testing::Test {
protected:
    // Non-default values, so the tests can see the dialog reading the record; a sound depth of 5
    // shows as the sixteen-bit box checked.
    PreferencesDialogTest()
    {
        record.filter = true;
        record.sounds = false;
        record.soundDepth = 5;
        record.fontName = "Larkspur Serif";
        record.fontHeight = -17;
        record.fontPoint = 13;
        record.fontWeight = 400;
        record.fontItalic = 0;
    }

    // The dialog keeps a reference to the fixture record; the help callback returns whatever
    // helpOpens holds when help is called.
    PreferencesDialog makeDialog()
    {
        return PreferencesDialog(record, ui, [this](const std::string& file, const std::string& key) {
            helpRequests.push_back(file + "|" + key);
            return helpOpens;
        });
    }

    PreferencesRecord record;
    test::ScriptedUi ui;
    std::vector<std::string> helpRequests;
    bool helpOpens = true;
    // The fields are given as name, height, point size, weight and italic.
    const FontChoice tenPointBoldItalic{"Quorvane Mono", -13, 10, 700, true};
};

TEST_F(PreferencesDialogTest, OpensWithTheRecordsState)
{
    PreferencesDialog dialog = makeDialog();
    EXPECT_TRUE(dialog.filterChecked());
    EXPECT_FALSE(dialog.soundsChecked());
    EXPECT_TRUE(dialog.sixteenBitChecked());
    // fontItalic 0 opens as not italic.
    EXPECT_EQ(dialog.workingFont(), (FontChoice{"Larkspur Serif", -17, 13, 400, false}));
}

TEST_F(PreferencesDialogTest, OkTakesTheChosenFontAndTheCheckBoxes)
{
    PreferencesDialog dialog = makeDialog();
    ui.fontAnswers.push_back(tenPointBoldItalic);
    dialog.chooseFont();
    ASSERT_EQ(ui.fontSeeds.size(), 1u);
    // The chooser is seeded with the dialog's working font, here the record's font.
    EXPECT_EQ(ui.fontSeeds[0], (FontChoice{"Larkspur Serif", -17, 13, 400, false}));
    dialog.setFilterChecked(false);
    dialog.setSoundsChecked(true);
    dialog.setSixteenBitChecked(false);
    dialog.accept();

    EXPECT_FALSE(record.filter);
    EXPECT_TRUE(record.sounds);
    // An unchecked sixteen-bit box is written as depth 0.
    EXPECT_EQ(record.soundDepth, 0);
    EXPECT_EQ(record.fontName, "Quorvane Mono");
    EXPECT_EQ(record.fontHeight, -13);
    EXPECT_EQ(record.fontPoint, 10);
    EXPECT_EQ(record.fontWeight, 700);
    EXPECT_NE(record.fontItalic, 0);
    // displayFont takes the height from the point size, -10 for 10 points, not the stored -13.
    EXPECT_EQ(displayFont(record), (FontChoice{"Quorvane Mono", -10, 10, 700, true}));
}

TEST_F(PreferencesDialogTest, CancelAfterChoosingChangesNothing)
{
    const PreferencesRecord before = record;
    {
        PreferencesDialog dialog = makeDialog();
        ui.fontAnswers.push_back(tenPointBoldItalic);
        dialog.chooseFont();
        dialog.setSoundsChecked(true);
    }
    EXPECT_EQ(record, before);
}

TEST_F(PreferencesDialogTest, ACancelledChooserKeepsTheWorkingFont)
{
    PreferencesDialog dialog = makeDialog();
    ui.fontAnswers.push_back(tenPointBoldItalic);
    dialog.chooseFont();
    // The second chooser is seeded with the first answer, and cancelling it keeps that answer.
    dialog.chooseFont();  // no answer queued: the chooser is cancelled
    ASSERT_EQ(ui.fontSeeds.size(), 2u);
    EXPECT_EQ(ui.fontSeeds[1], tenPointBoldItalic);
    EXPECT_EQ(dialog.workingFont(), tenPointBoldItalic);
    dialog.accept();
    // The box is still checked from depth 5, which accept writes as 1.
    EXPECT_EQ(record.soundDepth, 1);
    EXPECT_EQ(record.fontPoint, 10);
}

TEST_F(PreferencesDialogTest, HelpOpensTheTopicOfTheDialog)
{
    PreferencesDialog dialog = makeDialog();
    EXPECT_TRUE(dialog.help());
    helpOpens = false;
    EXPECT_FALSE(dialog.help());
    // Both calls ask for the same topic, and even a failed open shows no message box.
    EXPECT_EQ(helpRequests, (std::vector<std::string>{"tavlo.hlp|Preferences", "tavlo.hlp|Preferences"}));
    EXPECT_TRUE(ui.boxes.empty());
}

TEST_F(PreferencesDialogTest, RightClickChoiceGoesStraightIntoTheRecord)
{
    // A non-zero fontItalic seeds the chooser as italic.
    record.fontItalic = 1;
    ui.fontAnswers.push_back(tenPointBoldItalic);
    EXPECT_TRUE(chooseDisplayFont(record, ui));
    ASSERT_EQ(ui.fontSeeds.size(), 1u);
    EXPECT_EQ(ui.fontSeeds[0], (FontChoice{"Larkspur Serif", -17, 13, 400, true}));
    EXPECT_EQ(recordFont(record), tenPointBoldItalic);

    const PreferencesRecord before = record;
    // With no answer queued the chooser is cancelled, chooseDisplayFont returns false and the
    // record is unchanged.
    EXPECT_FALSE(chooseDisplayFont(record, ui));
    EXPECT_EQ(record, before);
}

TEST_F(PreferencesDialogTest, AFaceNameTooLongForTheRecordIsNotTaken)
{
    // 32 characters is too long for the record's face name: the name stays, while the point size
    // is still taken.
    ui.fontAnswers.push_back({std::string(32, 'N'), -20, 15, 400, false});
    EXPECT_TRUE(chooseDisplayFont(record, ui));
    EXPECT_EQ(record.fontName, "Larkspur Serif");
    EXPECT_EQ(record.fontPoint, 15);
    // The shown height again follows the new point size: 15 gives -15.
    EXPECT_EQ(displayFont(record).height, -15);
}

}  // namespace
}  // namespace tavlo

/*
 * Tests the three Larkspur dialog views (create a channel, join with a number of players, and name
 * each player) against their dialog objects. Each view is run modally, and a queued timer inspects
 * its widgets, types or clicks through them, and presses the closing button. After the run, the
 * dialog object holds the answer. The player dialog asks its scripted UI for message boxes and
 * file choices, so tests set ui.fileAnswers first and read ui.boxTexts afterwards.
 */
#include "Screenshots.h"
#include "gui/dialogs/LarkspurCreateDialogView.h"
#include "gui/dialogs/LarkspurJoinDialogView.h"
#include "gui/dialogs/LarkspurPlayerDialogView.h"
#include "lobby/larkspur/LarkspurCreateDialog.h"
#include "lobby/larkspur/LarkspurJoinDialog.h"
#include "lobby/larkspur/LarkspurPlayerDialog.h"
#include "support/ScriptedUi.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tavlo::test {
namespace {

using Lines = std::vector<std::string>;

// Replaces a spin box's number by typing, as a user selecting it and typing does.
void typeNumber(QSpinBox* box, const char* text)
{
    // Focus and selectAll make the typed digits replace the current value instead of being added
    // to it.
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, QString::fromUtf8(text));
}

TEST(LarkspurCreateDialogViewTest, CountsFollowTheDialogAndCreateHandsThemOver)
{
    LarkspurCreateDialog dialog("anna");
    LarkspurCreateDialogView view(dialog);
    QTimer::singleShot(0, &view, [&] {
        EXPECT_EQ(view.channelNameField()->text(), "anna's_game");
        EXPECT_EQ(view.maxPlayersBox()->value(), 6);
        // With six players at most, a site may take up to five.
        EXPECT_EQ(view.sitePlayersBox()->maximum(), 5);
        EXPECT_EQ(view.topicBox()->maxLength(), 254);
        saveScreenshot(view, "larkspur-create-dialog");

        view.tournamentBox()->click();
        // Ticking the tournament box caps the site count at 1, and unticking it restores the
        // previous limit.
        EXPECT_EQ(view.sitePlayersBox()->maximum(), 1) << "a tournament allows one player a site";
        view.tournamentBox()->click();
        typeNumber(view.sitePlayersBox(), "4");
        typeNumber(view.maxPlayersBox(), "3");
        // Site players was 4 under a maximum of 5; lowering the maximum to 3 brings the site limit
        // to 2 and clamps the value from 4 to 2.
        EXPECT_EQ(view.sitePlayersBox()->maximum(), 2);
        EXPECT_EQ(view.sitePlayersBox()->value(), 2) << "lowered with the maximum";
        QTest::keyClicks(view.topicBox(), "Friendly table");
        QTest::mouseClick(view.createButton(), Qt::LeftButton);
    });
    ASSERT_TRUE(view.run());
    // The request carries the channel name, the counts as clamped above, the tournament flag off
    // after two clicks, and the typed topic.
    EXPECT_EQ(dialog.request(), (LarkspurChannelRequest{"anna's_game", 2, 3, 2, false, "Friendly table"}));
}

TEST(LarkspurJoinDialogViewTest, JoinTakesThePlayersAndCancelBacksOut)
{
    LarkspurJoinDialog dialog;
    LarkspurJoinDialogView view(dialog);
    QTimer::singleShot(0, &view, [&] {
        EXPECT_EQ(view.playersBox()->value(), 1);
        // Two Up steps from 1 give the 3 players checked after the run.
        QTest::keyClick(view.playersBox(), Qt::Key_Up);
        QTest::keyClick(view.playersBox(), Qt::Key_Up);
        saveScreenshot(view, "larkspur-join-dialog");
        QTest::mouseClick(view.joinButton(), Qt::LeftButton);
    });
    ASSERT_TRUE(view.run());
    EXPECT_EQ(dialog.players(), 3);

    // A second view over the same dialog; Cancel makes its run return false.
    LarkspurJoinDialogView again(dialog);
    QTimer::singleShot(0, &again, [&] { QTest::mouseClick(again.cancelButton(), Qt::LeftButton); });
    EXPECT_FALSE(again.run());
}

class LarkspurPlayerDialogViewTest : public ::testing::Test {
protected:
    void typeName(const char* text)
    {
        view.nameBox()->selectAll();
        QTest::keyClicks(view.nameBox(), QString::fromUtf8(text));
    }

    ScriptedUi ui;
    // A dialog for 2 players, with "anna" and a directory passed in.
    LarkspurPlayerDialog dialog{ui, 2, "anna", "/games/larkspur"};
    LarkspurPlayerDialogView view{dialog};
};

TEST_F(LarkspurPlayerDialogViewTest, AsksEachPlayerUntilTheLastSaysJoin)
{
    // The scripted answer the UI gives when the view asks for an AI file.
    ui.fileAnswers = {"/games/larkspur/Shrewd.AI"};
    QTimer::singleShot(0, &view, [&] {
        EXPECT_EQ(view.nextButton()->text(), "Next >>");
        // Next stays disabled until a name is typed, and Get AI stays disabled while the player
        // type is the first entry.
        EXPECT_FALSE(view.nextButton()->isEnabled()) << "no name yet";
        EXPECT_FALSE(view.getAiButton()->isEnabled());
        typeName("Cat");
        QTest::mouseClick(view.nextButton(), Qt::LeftButton);
        EXPECT_EQ(dialog.current(), 1);
        EXPECT_TRUE(view.nameBox()->text().isEmpty());
        // On the last player the Next button reads "Join!".
        EXPECT_EQ(view.nextButton()->text(), "Join!");

        // Differs only in case from "Cat", and the dialog still refuses it as taken.
        typeName("cat");
        QTest::mouseClick(view.nextButton(), Qt::LeftButton);
        // The refusal goes through the UI's message box, title and text joined as one entry.
        EXPECT_EQ(ui.boxTexts(), Lines{"Name conflict: That player name is already taken.\nPlease enter another."});
        EXPECT_EQ(dialog.current(), 1) << "a refused name keeps the dialog on that player";
        EXPECT_EQ(view.nameBox()->text(), "cat");
        EXPECT_TRUE(view.isVisible());

        typeName("Dot");
        // Type index 1 is the computer player: it enables Get AI and keeps Next disabled until a
        // file path is set.
        view.typeList()->setCurrentIndex(1);
        EXPECT_TRUE(view.getAiButton()->isEnabled());
        EXPECT_FALSE(view.nextButton()->isEnabled()) << "a computer player needs its file";
        QTest::mouseClick(view.getAiButton(), Qt::LeftButton);
        EXPECT_EQ(view.aiPathField()->text(), "/games/larkspur/Shrewd.AI");
        saveScreenshot(view, "larkspur-player-dialog");
        QTest::mouseClick(view.nextButton(), Qt::LeftButton);
    });
    ASSERT_TRUE(view.run());
    EXPECT_TRUE(dialog.closed());
    EXPECT_EQ(dialog.names(), (Lines{"Cat", "Dot"}));
    // The human player gets an empty path, so both lists stay the same length.
    EXPECT_EQ(dialog.aiPaths(), (Lines{"", "/games/larkspur/Shrewd.AI"}));
}

TEST_F(LarkspurPlayerDialogViewTest, CancelBacksOutAndAnotherTypeForgetsTheFile)
{
    ui.fileAnswers = {"/games/larkspur/a.ai"};
    QTimer::singleShot(0, &view, [&] {
        view.typeList()->setCurrentIndex(1);
        QTest::mouseClick(view.getAiButton(), Qt::LeftButton);
        // Switching back to the first type clears the chosen file and disables Get AI again.
        view.typeList()->setCurrentIndex(0);
        EXPECT_TRUE(view.aiPathField()->text().isEmpty());
        EXPECT_FALSE(view.getAiButton()->isEnabled());
        QTest::mouseClick(view.cancelButton(), Qt::LeftButton);
    });
    EXPECT_FALSE(view.run());
    // Cancel leaves no player names in the dialog.
    EXPECT_TRUE(dialog.names().empty());
}

}  // namespace
}  // namespace tavlo::test

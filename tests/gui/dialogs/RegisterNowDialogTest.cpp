/*
 * Tests the register-now dialog's captions and answers, and the QtDialogRunner call that shows
 * that dialog. The dialog maps its first button to Yes and its second button, or closing the
 * window, to No. The runner turns that answer into whether the account program should run. Clicks
 * are queued on a zero-delay timer so they arrive once the modal loop is running.
 */
#include "gui/dialogs/RegisterNowDialog.h"

#include "gui/dialogs/QtDialogRunner.h"
#include "platform/Ui.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace tavlo {
namespace {

// The dialog is reused across calls, so each call queues a new click before running it again.
int runAndClick(RegisterNowDialog& dialog, QPushButton* button)
{
    QTimer::singleShot(0, &dialog, [button] { QTest::mouseClick(button, Qt::LeftButton); });
    return dialog.run();
}

TEST(RegisterNowDialogTest, EachButtonGivesItsAnswer)
{
    RegisterNowDialog dialog("Register now?", "No nickname.\r\nRegister?");
    EXPECT_EQ(dialog.windowTitle(), "Register now?");
    EXPECT_EQ(dialog.registerButton()->text(), "Run Internet Registration applet");
    EXPECT_EQ(dialog.continueButton()->text(), "Continue loading Quorvane Chat");
    // The register button answers Yes and the continue button answers No.
    EXPECT_EQ(runAndClick(dialog, dialog.registerButton()), DialogAnswer::Yes);
    EXPECT_EQ(runAndClick(dialog, dialog.continueButton()), DialogAnswer::No);
}

TEST(RegisterNowDialogTest, ClosingTheWindowGoesOnLoading)
{
    RegisterNowDialog dialog("Register now?", "text");
    QTimer::singleShot(0, &dialog, [&dialog] { QTest::keyClick(&dialog, Qt::Key_Escape); });
    // Escape goes on loading, the same as the continue button.
    EXPECT_EQ(dialog.run(), DialogAnswer::No);
}

// The runner shows the string table's caption, and only the first button runs the account program.
TEST(RegisterNowDialogTest, RunnerAnswersWhetherToRunTheAccountProgram)
{
    for (const bool run : {true, false}) {
        QString title;
        // No context object: the runner creates its own dialog, which is found through the active
        // modal widget when the timer fires.
        QTimer::singleShot(0, [&title, run] {
            auto* dialog = dynamic_cast<RegisterNowDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            title = dialog->windowTitle();
            QTest::mouseClick(run ? dialog->registerButton() : dialog->continueButton(), Qt::LeftButton);
        });
        QtDialogRunner runner;
        // The runner returns true only when the register button was clicked.
        EXPECT_EQ(runner.runRegisterNowDialog(), run);
        EXPECT_EQ(title, "Register now?");
    }
}

}  // namespace
}  // namespace tavlo

/*
 * Tests the create-game dialog view over a CreateGameDialog that reports refusals through an error
 * callback collected in the fixture. The dialog is built with the game name, the user's nickname
 * and a minimum and maximum player count, and the view shows its texts. Each test runs the view
 * modally and acts on it from a queued timer. One test checks the initial widgets and focus, the
 * other a refused minimum followed by an accepted request.
 */
#include "Screenshots.h"
#include "chatui/CreateGameDialog.h"
#include "gui/dialogs/CreateGameDialogView.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <vector>

namespace tavlo {
namespace {

class CreateGameDialogViewTest : public ::testing::Test {
protected:
    std::vector<int> errors;
    // The title comes from "Ironvale", the channel name from "anna", and both player limits start
    // at 2.
    CreateGameDialog dialog{1020, "Ironvale", "anna", 2, 2, [this](int id) { errors.push_back(id); }};
    // Built from the dialog member above it, so that member must be declared first.
    CreateGameDialogView view{dialog};
};

TEST_F(CreateGameDialogViewTest, OpensWithTheDialogsTextsAndTheFocusInTheDescription)
{
    ASSERT_TRUE(dialog.valid());
    QWidget* focused = nullptr;
    QTimer::singleShot(0, &view, [&] {
        // Read inside the running loop, where the dialog has already placed its initial focus.
        focused = view.focusWidget();
        test::saveScreenshot(view, "create-game-dialog");
        QTest::mouseClick(view.cancelButton(), Qt::LeftButton);
    });
    // Cancel ends run() with false.
    EXPECT_FALSE(view.run());
    EXPECT_EQ(focused, view.descriptionBox());
    EXPECT_EQ(view.windowTitle(), "Create a game: Ironvale");
    EXPECT_EQ(view.channelNameBox()->text(), "anna's_game");
    EXPECT_EQ(view.minBox()->text(), "2");
    EXPECT_EQ(view.maxBox()->text(), "2");
    EXPECT_EQ(view.descriptionBox()->maxLength(), 70);
}

TEST_F(CreateGameDialogViewTest, RefusedMinimumKeepsTheDialogOpenWithTheRestoredNumber)
{
    bool openAfterRefusal = false;
    QString minAfterRefusal;
    QTimer::singleShot(0, &view, [&] {
        QTest::keyClicks(view.descriptionBox(), "Quick match");
        view.minBox()->selectAll();
        // A minimum of 1 is below the dialog's lower bound of 2, so OK is refused: error 401 is
        // reported, the box goes back to "2" and the dialog stays open.
        QTest::keyClicks(view.minBox(), "1");
        QTest::mouseClick(view.okButton(), Qt::LeftButton);
        // Captured between the two OK clicks; the second click, with the restored number, is the
        // one that is accepted.
        openAfterRefusal = view.isVisible();
        minAfterRefusal = view.minBox()->text();
        QTest::mouseClick(view.okButton(), Qt::LeftButton);
    });
    ASSERT_TRUE(view.run());
    EXPECT_TRUE(openAfterRefusal);
    EXPECT_EQ(minAfterRefusal, "2");
    EXPECT_EQ(errors, std::vector<int>{401});
    const GameChannelRequest& request = dialog.request();
    EXPECT_EQ(request.channelName, "anna's_game");
    EXPECT_EQ(request.description, "Quick match");
    EXPECT_EQ(request.minPlayers, 2);
    EXPECT_EQ(request.maxPlayers, 2);
}

}  // namespace
}  // namespace tavlo

/*
 * Tests the progress window view over a ProgressWindow model. setMode picks a stage and a set of
 * flags for the bar, the clock and the cancel button. The view shows only the parts whose flags
 * are set. After the window changes, the view updates only on refresh().
 */
#include "gui/dialogs/ProgressWindowView.h"

#include "Screenshots.h"
#include "app/frontend/ProgressWindow.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace tavlo {
namespace {

// All three optional parts of the window.
constexpr unsigned kAll = ProgressWindow::Bar | ProgressWindow::Clock | ProgressWindow::CancelButton;

TEST(ProgressWindowViewTest, ClockAndBarFollowTheWindow)
{
    ProgressWindow window;
    window.setMode(ProgressWindow::Connecting, ProgressWindow::Bar | ProgressWindow::Clock, 1051);
    ProgressWindowView view(window, {});
    view.show();
    // The clock starts at zero as minutes and seconds.
    EXPECT_EQ(view.clockLabel()->text(), " 00 : 00 ");
    EXPECT_EQ(view.bar()->value(), 0);
    EXPECT_EQ(view.textLabel()->text(), "Connecting to the chat server...");
    EXPECT_TRUE(view.bar()->isVisible());
    EXPECT_TRUE(view.clockLabel()->isVisible());
    EXPECT_FALSE(view.cancelButton()->isVisible());

    // Sixty-one ticks show as " 01 : 01 ", so each tick is one second.
    for (int second = 0; second < 61; ++second)
        window.tick();
    // One advance moves the bar to 50 and the text to the next stage's message.
    window.advance(1);
    // Nothing in the view follows the window on its own, so refresh() is needed before the checks.
    view.refresh();
    EXPECT_EQ(view.clockLabel()->text(), " 01 : 01 ");
    EXPECT_EQ(view.bar()->value(), 50);
    EXPECT_EQ(view.textLabel()->text(), "Logging in...");
    test::saveScreenshot(view, "progress_window");
}

TEST(ProgressWindowViewTest, PlayingShowsNeitherBarClockNorCancel)
{
    ProgressWindow window;
    // No flags at all, so every optional part is hidden.
    window.setMode(ProgressWindow::Playing, 0, 1051);
    ProgressWindowView view(window, {});
    view.show();
    EXPECT_FALSE(view.bar()->isVisible());
    EXPECT_FALSE(view.clockLabel()->isVisible());
    EXPECT_FALSE(view.cancelButton()->isVisible());
}

TEST(ProgressWindowViewTest, CancelHandsOverOnlyWhereItIsShown)
{
    ProgressWindow window;
    int cancels = 0;
    window.setMode(ProgressWindow::Reconnecting, kAll, 1051);
    ProgressWindowView view(window, [&cancels] { ++cancels; });
    view.show();
    QTest::mouseClick(view.cancelButton(), Qt::LeftButton);
    EXPECT_EQ(cancels, 1);

    window.setMode(ProgressWindow::Connecting, ProgressWindow::Bar | ProgressWindow::Clock, 1051);
    view.refresh();
    // Without the cancel flag, Escape neither calls the handler nor closes the view.
    QTest::keyClick(&view, Qt::Key_Escape);
    EXPECT_EQ(cancels, 1);
    EXPECT_TRUE(view.isVisible());
}

}  // namespace
}  // namespace tavlo

/*
 * Checks the progress window's modes: each mode has its own step range, and the current step picks
 * the text, the picture and the bar percentage. Steps are clamped to the mode's range whether they
 * are advanced or set. Element flags choose which of bar, clock and cancel button are shown, and
 * the clock counts seconds through an hour.
 */
#include "app/frontend/ProgressWindow.h"

#include <gtest/gtest.h>

namespace tavlo::test {
namespace {

TEST(ProgressWindowTest, ConnectingModeEndsAtDoneAndStaysThere)
{
    ProgressWindow window;
    window.setMode(ProgressWindow::Connecting, ProgressWindow::Bar | ProgressWindow::Clock, 1051);
    EXPECT_EQ(window.pictureId(), 373);
    EXPECT_EQ(window.barPercent(), 0);
    // In Connecting mode step 1 fills half the bar and step 2 is the done state; further advances
    // stop at 2, and advancing by -5 stops at 0.
    window.advance(1);
    EXPECT_EQ(window.pictureId(), 374);
    EXPECT_EQ(window.barPercent(), 50);
    window.advance(1);
    EXPECT_EQ(window.text(), "Done.");
    EXPECT_EQ(window.pictureId(), 372);
    EXPECT_EQ(window.barPercent(), 100);
    window.advance(1);
    EXPECT_EQ(window.step(), 2);
    EXPECT_EQ(window.text(), "Done.");
    window.advance(-5);
    EXPECT_EQ(window.step(), 0);
}

TEST(ProgressWindowTest, ReconnectingAfterOneStepShowsSecondStep)
{
    ProgressWindow window;
    window.setMode(ProgressWindow::Reconnecting, ProgressWindow::Bar | ProgressWindow::Clock | ProgressWindow::CancelButton,
                   1051);
    window.advance(1);
    EXPECT_EQ(window.pictureId(), 377);
    // In Reconnecting mode one step shows 25 percent, and setStep(9) is clamped to 3.
    EXPECT_EQ(window.barPercent(), 25);
    EXPECT_EQ(window.text(), "Connecting to the chat server...");
    EXPECT_TRUE(window.shows(ProgressWindow::CancelButton));
    window.setStep(9);
    EXPECT_EQ(window.step(), 3);
}

TEST(ProgressWindowTest, PlayingShowsNoElementsAndUnknownModeHasNoSteps)
{
    ProgressWindow window;
    window.setMode(ProgressWindow::Playing, 0, 1051);
    EXPECT_FALSE(window.shows(ProgressWindow::Bar));
    EXPECT_FALSE(window.shows(ProgressWindow::Clock));
    EXPECT_FALSE(window.shows(ProgressWindow::CancelButton));

    // Unknown mode 9 falls back to mode 0, which shows the default text and picture, does not
    // change picture on advance, and hides the bar even when asked.
    window.setMode(9, ProgressWindow::Bar, 1051);
    EXPECT_EQ(window.mode(), 0);
    EXPECT_EQ(window.text(), "Default Status Text");
    EXPECT_EQ(window.pictureId(), 371);
    window.advance(1);
    EXPECT_EQ(window.pictureId(), 371);
    EXPECT_FALSE(window.shows(ProgressWindow::Bar));
}

TEST(ProgressWindowTest, ClockWrapsAfterAnHour)
{
    ProgressWindow window;
    window.setMode(ProgressWindow::Connecting, ProgressWindow::Clock, 1051);
    EXPECT_EQ(window.clockText(), " 00 : 00 ");
    // 3599 ticks read 59:59, and the 3600th wraps back to 00:00.
    for (int i = 0; i < 3599; ++i)
        window.tick();
    EXPECT_EQ(window.clockText(), " 59 : 59 ");
    window.tick();
    EXPECT_EQ(window.clockText(), " 00 : 00 ");
}

}  // namespace
}  // namespace tavlo::test

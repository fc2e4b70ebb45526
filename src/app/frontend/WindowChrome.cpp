/*
 * Keeps what the main window shows outside the chat panes and tells the listener after each
 * change; without a listener the state is only stored. The progress window lives in an optional
 * and has a clock timer on the event loop, started when a window with steps opens and killed when
 * it closes or is replaced.
 */
#include "app/frontend/WindowChrome.h"

#include "app/common/AppMessages.h"
#include "app/frontend/MainWindowListener.h"
#include "chatui/WindowTitle.h"
#include "platform/EventLoop.h"

namespace tavlo {
namespace {

// Connecting shows bar and clock, Reconnecting adds the cancel button; Playing and unknown modes
// show none of them.
unsigned progressElements(int mode)
{
    switch (mode) {
    case ProgressWindow::Connecting:
        return ProgressWindow::Bar | ProgressWindow::Clock;
    case ProgressWindow::Reconnecting:
        return ProgressWindow::Bar | ProgressWindow::Clock | ProgressWindow::CancelButton;
    default:
        return 0;
    }
}

}  // namespace

void WindowChrome::refreshTitle(const std::string& channel)
{
    // The listener hears of the title only when windowTitle returns true.
    if (windowTitle(channel, title_) && listener_)
        listener_->titleChanged(title_);
}

void WindowChrome::setWaitCursor(bool wait)
{
    waitCursor_ = wait;
    if (listener_)
        listener_->waitCursorChanged(wait);
}

void WindowChrome::openProgress(int mode)
{
    // Closing first kills the old clock timer and tells the listener before the new window is
    // made.
    closeProgress();
    progress_.emplace();
    progress_->setMode(mode, progressElements(mode), kCancelReturnMessage);
    // A mode without steps gets no clock timer.
    if (progress_->steps() > 0)
        loop_.setTimer(kProgressClockTimer, kProgressClockIntervalMs);
    progressChanged();
}

void WindowChrome::advanceProgress(int n)
{
    if (!progress_)
        return;
    progress_->advance(n);
    progressChanged();
}

void WindowChrome::closeProgress()
{
    if (!progress_)
        return;
    // The timer goes with the window; a tick still queued finds no window and does nothing in
    // progressClockTick.
    loop_.killTimer(kProgressClockTimer);
    progress_.reset();
    progressChanged();
}

void WindowChrome::progressClockTick()
{
    if (!progress_)
        return;
    progress_->tick();
    progressChanged();
}

void WindowChrome::setBanner(int bitmapId)
{
    banner_ = bitmapId;
    if (listener_)
        listener_->bannerChanged(bitmapId);
}

void WindowChrome::setChatControlsEnabled(bool enabled)
{
    // Unlike the cursor and the banner, an unchanged value is not passed on.
    if (chatControlsEnabled_ == enabled)
        return;
    chatControlsEnabled_ = enabled;
    if (listener_)
        listener_->chatControlsChanged(enabled);
}

void WindowChrome::progressChanged()
{
    if (listener_)
        listener_->progressChanged();
}

}  // namespace tavlo

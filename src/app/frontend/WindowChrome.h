#pragma once

#include "app/frontend/ProgressWindow.h"

#include <optional>
#include <string>

namespace tavlo {

class EventLoop;
class MainWindowListener;

// What the main window shows around the chat panes: the title, the wait cursor, the progress
// window and the advertisement banner. Each change is passed on to the front end's listener.
class WindowChrome {
public:
    explicit WindowChrome(EventLoop& loop) : loop_(loop) {}

    void setListener(MainWindowListener* listener) { listener_ = listener; }

    // The title for the current channel ("" for none); told to the listener only when it changed.
    void refreshTitle(const std::string& channel);
    const std::string& title() const { return title_; }

    void setWaitCursor(bool wait);
    bool waitCursor() const { return waitCursor_; }

    // Any progress window that exists is replaced.
    void openProgress(int mode);
    void advanceProgress(int n);
    void closeProgress();
    // The progress window's clock timer ticked.
    void progressClockTick();
    // The progress window, open or not.
    ProgressWindow* progress() { return progress_ ? &*progress_ : nullptr; }

    void setBanner(int bitmapId);
    int banner() const { return banner_; }

    // The chat controls (tool bar, typing area, lists) take input; a game being started stops
    // them until the session ends.
    void setChatControlsEnabled(bool enabled);
    bool chatControlsEnabled() const { return chatControlsEnabled_; }

private:
    void progressChanged();

    EventLoop& loop_;
    MainWindowListener* listener_ = nullptr;
    std::string title_;
    bool waitCursor_ = false;
    std::optional<ProgressWindow> progress_;
    int banner_ = 0;
    bool chatControlsEnabled_ = true;
};

}  // namespace tavlo

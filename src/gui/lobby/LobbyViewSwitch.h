#pragma once

#include <functional>

class QWidget;

namespace tavlo {

class LobbyController;

// Follows which lobby panel is open and makes the view of each new one. The controller tells
// of a closed panel only once it is gone, so the old view is simply dropped; a panel still
// open when the front end goes first is told to stop calling its view.
class LobbyViewSwitch {
public:
    explicit LobbyViewSwitch(LobbyController& lobby) : lobby_(lobby) {}
    ~LobbyViewSwitch();
    LobbyViewSwitch(const LobbyViewSwitch&) = delete;
    LobbyViewSwitch& operator=(const LobbyViewSwitch&) = delete;

    // True when the panel shown must change; `view` is then the open panel's new view (the
    // caller's to own), or null when none is open.
    bool follow(QWidget*& view);

private:
    const void* openPanel();

    LobbyController& lobby_;
    const void* shown_ = nullptr;
    std::function<void()> detach_;
};

}  // namespace tavlo

#pragma once

namespace tavlo {

// What a view of a board-game panel is told. The panel and the user list hold every state a
// view draws.
class LarkspurPanelListener {
public:
    virtual ~LarkspurPanelListener() = default;
    // Something the panel shows changed; the view draws the panel's state again.
    virtual void panelChanged() = 0;
};

}  // namespace tavlo

#pragma once

#include "lobby/duskfall/DuskfallSettings.h"

namespace tavlo {

// What a view of a Duskfall panel is told. The panel holds every state a view draws.
class DuskfallPanelListener {
public:
    virtual ~DuskfallPanelListener() = default;
    // Something the panel shows changed; the view draws the panel's state again.
    virtual void panelChanged() = 0;
    // A typed value was refused: the focus goes back to its edit box.
    virtual void focusValueBox(DuskfallValue) {}
    // A country was picked: the focus goes back to the main window, so that the side list does
    // not keep the keys meant for the chat.
    virtual void focusMainWindow() {}
};

}  // namespace tavlo

#pragma once

#include "lobby/ironvale/IronvaleSettings.h"

namespace tavlo {

// What a view of an Ironvale panel is told. The panel holds every state a view draws.
class IronvalePanelListener {
public:
    virtual ~IronvalePanelListener() = default;
    // Something the panel shows changed; the view draws the panel's state again.
    virtual void panelChanged() = 0;
    // A typed value was refused: the focus goes back to its edit box.
    virtual void focusValueBox(IronvaleValue) {}
};

}  // namespace tavlo

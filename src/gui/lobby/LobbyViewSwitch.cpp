#include "gui/lobby/LobbyViewSwitch.h"

#include "app/game/LobbyController.h"
#include "gui/lobby/IronvaleHostView.h"
#include "gui/lobby/IronvaleJoinView.h"

namespace tavlo {

LobbyViewSwitch::~LobbyViewSwitch()
{
    if (shown_ && shown_ == openPanel() && detach_)
        detach_();
}

const void* LobbyViewSwitch::openPanel()
{
    if (IronvaleHostPanel* host = lobby_.ironvaleHost())
        return host;
    return lobby_.ironvaleJoin();
}

bool LobbyViewSwitch::follow(QWidget*& view)
{
    const void* open = openPanel();
    if (open == shown_)
        return false;
    shown_ = open;
    detach_ = {};
    view = nullptr;
    if (IronvaleHostPanel* host = lobby_.ironvaleHost()) {
        view = new IronvaleHostView(*host);
        detach_ = [host] { host->setListener(nullptr); };
    } else if (IronvaleJoinPanel* join = lobby_.ironvaleJoin()) {
        view = new IronvaleJoinView(*join);
        detach_ = [join] { join->setListener(nullptr); };
    }
    return true;
}

}  // namespace tavlo

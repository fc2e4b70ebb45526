/*
 * Picks the one open lobby panel by asking the controller for each kind in a fixed order, and
 * compares its address with the one last shown. follow makes a new view only when that address
 * changed, and keeps how to detach the panel from it; the destructor runs that detach if the panel
 * is still open.
 */
#include "gui/lobby/LobbyViewSwitch.h"

#include "app/game/LobbyController.h"
#include "gui/lobby/DuskfallHostView.h"
#include "gui/lobby/DuskfallJoinView.h"
#include "gui/lobby/IronvaleHostView.h"
#include "gui/lobby/IronvaleJoinView.h"
#include "gui/lobby/LarkspurHostView.h"
#include "gui/lobby/LarkspurJoinView.h"

namespace tavlo {
namespace {

// The view of `panel` when it is the one open; `detach` then tells the panel to stop calling it.
template <class View, class Panel>
bool makeView(Panel* panel, QWidget*& view, std::function<void()>& detach)
{
    if (!panel)
        return false;
    view = new View(*panel);
    detach = [panel] { panel->setListener(nullptr); };
    return true;
}

}  // namespace

LobbyViewSwitch::~LobbyViewSwitch()
{
    if (shown_ && shown_ == openPanel() && detach_)
        detach_();
}

const void* LobbyViewSwitch::openPanel()
{
    // The order here matches the chain in follow, so the view made is always of the panel this
    // returns.
    const void* panels[] = {lobby_.ironvaleHost(), lobby_.ironvaleJoin(), lobby_.duskfallHost(),
                            lobby_.duskfallJoin(), lobby_.larkspurHost(), lobby_.larkspurJoin()};
    for (const void* panel : panels)
        if (panel)
            return panel;
    return nullptr;
}

bool LobbyViewSwitch::follow(QWidget*& view)
{
    const void* open = openPanel();
    if (open == shown_)
        return false;
    shown_ = open;
    detach_ = {};
    view = nullptr;
    // The chain stops at the first panel that exists; when none does, view stays null but the
    // change is still reported, so the caller drops the old view.
    makeView<IronvaleHostView>(lobby_.ironvaleHost(), view, detach_) ||
        makeView<IronvaleJoinView>(lobby_.ironvaleJoin(), view, detach_) ||
        makeView<DuskfallHostView>(lobby_.duskfallHost(), view, detach_) ||
        makeView<DuskfallJoinView>(lobby_.duskfallJoin(), view, detach_) ||
        makeView<LarkspurHostView>(lobby_.larkspurHost(), view, detach_) ||
        makeView<LarkspurJoinView>(lobby_.larkspurJoin(), view, detach_);
    return true;
}

}  // namespace tavlo

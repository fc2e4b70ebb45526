#include "gui/window/CommandActions.h"

#include "app/MainContext.h"
#include "app/MainMenu.h"
#include "gui/display/ByteText.h"

#include <QAction>

namespace tavlo {
namespace {

// An empty message of the main window. A command arrives as a message on the original, and
// what a command leaves for the idle pass (a names or list request) is sent by the pass that
// follows it; a click that Qt delivers is no work of our loop, so this message stands in.
constexpr unsigned kNullMessage = 0;

}  // namespace

CommandActions::CommandActions(MainContext& context, QObject* parent) : QObject(parent), context_(context) {}

QAction* CommandActions::action(int commandId)
{
    if (QAction* known = find(commandId))
        return known;
    auto* made = new QAction(this);
    made->setStatusTip(fromByteText(menuHint(commandId)));
    // The tool bar shows the pictures; the menu keeps to its texts.
    made->setIconVisibleInMenu(false);
    connect(made, &QAction::triggered, this, [this, commandId] {
        context_.onMenuCommand(commandId);
        context_.loop().post(kNullMessage);
    });
    actions_.emplace(commandId, made);
    refresh(commandId);
    return made;
}

QAction* CommandActions::find(int commandId) const
{
    const auto found = actions_.find(commandId);
    return found == actions_.end() ? nullptr : found->second;
}

void CommandActions::refresh(int commandId)
{
    QAction* target = find(commandId);
    if (!target)
        return;
    const MenuItemState state = context_.menuCommand(commandId);
    target->setText(fromByteText(state.text));
    target->setCheckable(state.checked);
    target->setChecked(state.checked);
    target->setEnabled(state.enabled);
}

void CommandActions::refreshEnabled(int commandId)
{
    if (QAction* target = find(commandId))
        target->setEnabled(context_.menuCommand(commandId).enabled);
}

}  // namespace tavlo

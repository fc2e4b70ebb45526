/*
 * Keeps one action per command id, made on first request and found again through a map. Each
 * action's text, check mark and enabled state are copied from the core's menu state, and
 * triggering it passes the id back to the core.
 */
#include "gui/window/CommandActions.h"

#include "app/MainContext.h"
#include "app/menu/MainMenu.h"
#include "gui/display/ByteText.h"

#include <QAction>

namespace tavlo {

CommandActions::CommandActions(MainContext& context, QObject* parent) : QObject(parent), context_(context) {}

QAction* CommandActions::action(int commandId)
{
    if (QAction* known = find(commandId))
        return known;
    auto* made = new QAction(this);
    made->setStatusTip(fromByteText(menuHint(commandId)));
    // The tool bar shows the pictures; the menu keeps to its texts.
    made->setIconVisibleInMenu(false);
    connect(made, &QAction::triggered, this, [this, commandId] { context_.onMenuCommand(commandId); });
    actions_.emplace(commandId, made);
    // A new action shows the core's current state at once rather than empty text.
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
    // An action is checkable only while the core reports it checked.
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

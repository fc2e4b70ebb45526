/*
 * Adds each menu definition to the bar in order. A command id of 0 becomes a separator, and any
 * other id adds the shared action from CommandActions. Each menu copies its own list of ids into
 * its aboutToShow handler.
 */
#include "gui/window/MenuBarBuilder.h"

#include "gui/display/ByteText.h"
#include "gui/window/CommandActions.h"

#include <QMenu>
#include <QMenuBar>

namespace tavlo {

void buildMenuBar(QMenuBar& bar, const std::vector<MenuDefinition>& menus, CommandActions& actions)
{
    for (const MenuDefinition& definition : menus) {
        QMenu* menu = bar.addMenu(fromByteText(definition.title));
        std::vector<int> commands;
        for (const MenuItem& item : definition.items) {
            if (item.commandId == 0) {
                menu->addSeparator();
                continue;
            }
            menu->addAction(actions.action(item.commandId));
            commands.push_back(item.commandId);
        }
        // The lambda keeps a reference to actions, so the CommandActions object must outlive every
        // menu.
        QObject::connect(menu, &QMenu::aboutToShow, menu, [&actions, commands] {
            for (int command : commands)
                actions.refresh(command);
        });
    }
}

}  // namespace tavlo

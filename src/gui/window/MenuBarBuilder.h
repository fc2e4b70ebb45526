#pragma once

#include "app/menu/MainMenu.h"

#include <vector>

class QMenuBar;

namespace tavlo {

class CommandActions;

// Fills the menu bar with the core's menus. Each menu asks the core for its items' texts,
// check marks and enabled states every time it is about to show.
void buildMenuBar(QMenuBar& bar, const std::vector<MenuDefinition>& menus, CommandActions& actions);

}  // namespace tavlo

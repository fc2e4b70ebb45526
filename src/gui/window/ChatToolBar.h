#pragma once

#include "app/menu/MainMenu.h"

#include <QToolBar>

#include <vector>

namespace tavlo {

class CommandActions;

// The "Chat Tool Bar": the core's buttons with their pictures, separators and gaps, sharing
// the menu's actions.
class ChatToolBar : public QToolBar {
    Q_OBJECT

public:
    ChatToolBar(const QString& title, const std::vector<ToolBarItem>& items, CommandActions& actions,
                QWidget* parent = nullptr);

    // Takes the buttons' enabled states from the core.
    void refreshEnabled();

    const std::vector<int>& commands() const { return commands_; }

private:
    void addSpace(int width);

    CommandActions& actions_;
    std::vector<int> commands_;
};

}  // namespace tavlo

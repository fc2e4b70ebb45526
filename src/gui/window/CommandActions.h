#pragma once

#include <QObject>

#include <map>

class QAction;

namespace tavlo {

class MainContext;

// One action per command of the menu and the tool bar, shared by both. Its text, enabled state
// and check mark are the core's; triggering it runs the command in the core.
class CommandActions : public QObject {
    Q_OBJECT

public:
    CommandActions(MainContext& context, QObject* parent = nullptr);

    // The action of `commandId`, made on first use.
    QAction* action(int commandId);
    // Null for a command that has no action.
    QAction* find(int commandId) const;

    // Text, check mark and enabled state, as the core has them now.
    void refresh(int commandId);
    // Only the enabled state: cheap enough to run after every turn of the loop.
    void refreshEnabled(int commandId);

private:
    MainContext& context_;
    std::map<int, QAction*> actions_;
};

}  // namespace tavlo

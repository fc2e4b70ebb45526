/*
 * Builds a fixed tool bar from the core's item list, taking each button's action from the shared
 * command actions and giving it its picture. Only the command ids of buttons are kept, so
 * refreshEnabled asks the core about exactly the commands shown.
 */
#include "gui/window/ChatToolBar.h"

#include "gui/images/BitmapStore.h"
#include "gui/window/CommandActions.h"

#include <QAction>
#include <QWidget>

namespace tavlo {
namespace {

// The gap before the game buttons: it sets them apart as a group.
constexpr int kGapWidth = 24;

}  // namespace

ChatToolBar::ChatToolBar(const QString& title, const std::vector<ToolBarItem>& items, CommandActions& actions,
                         QWidget* parent)
    : QToolBar(title, parent), actions_(actions)
{
    setObjectName(QStringLiteral("ChatToolBar"));
    setMovable(false);
    setFloatable(false);
    for (const ToolBarItem& item : items) {
        switch (item.kind) {
        case ToolBarItemKind::Button: {
            QAction* action = actions_.action(item.commandId);
            action->setIcon(QIcon(BitmapStore::bitmap(item.bitmapId)));
            addAction(action);
            commands_.push_back(item.commandId);
            break;
        }
        case ToolBarItemKind::Separator:
            // A separator with a width becomes a blank gap of that many pixels; a width of zero or
            // less draws a line.
            if (item.width > 0)
                addSpace(item.width);
            else
                addSeparator();
            break;
        case ToolBarItemKind::Gap:
            addSpace(kGapWidth);
            break;
        }
    }
}

void ChatToolBar::addSpace(int width)
{
    // The blank widget's parent is the bar, which deletes it along with itself.
    auto* space = new QWidget(this);
    space->setFixedWidth(width);
    addWidget(space);
}

void ChatToolBar::refreshEnabled()
{
    for (int command : commands_)
        actions_.refreshEnabled(command);
}

}  // namespace tavlo

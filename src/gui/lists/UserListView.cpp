/*
 * Connects a UserList to a QListView: the model and the delegate read the core's rows, and clicks
 * go straight to the core instead of to Qt's selection. A right click builds a popup from the
 * row's squelch state and the state callback, then passes the chosen command to the handler. A
 * TopRowKeeper, owned by the view as its QObject parent, keeps the scroll position in the core.
 */
#include "gui/lists/UserListView.h"

#include "gui/display/ByteText.h"
#include "gui/lists/TopRowKeeper.h"
#include "gui/lists/UserRowDelegate.h"
#include "platform/StringTable.h"

#include <QMouseEvent>

namespace tavlo {

UserListView::UserListView(UserList& users, QWidget* parent) : QListView(parent), users_(users), model_(users)
{
    setModel(&model_);
    setItemDelegate(new UserRowDelegate(this));
    // The recipients are the core's; Qt's own selection would only disagree with it.
    setSelectionMode(QAbstractItemView::NoSelection);
    setUniformItemSizes(true);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Made after setModel, because the keeper connects to the model's reset signal when it is
    // constructed.
    new TopRowKeeper(*this, {[this] { return users_.topRow(); }, [this](int row) { users_.setTopRow(row); },
                             [this] { return users_.refilling(); }});
}

void UserListView::toggleRow(int row)
{
    users_.toggleSelected(row);
    if (selectionChanged_)
        selectionChanged_();
}

std::unique_ptr<QMenu> UserListView::makePopup(int row)
{
    const UserEntry* entry = users_.entryAt(row);
    if (!entry)
        return nullptr;
    // The row is marked even if no item is chosen afterwards.
    users_.setLastClicked(row);
    // With no state callback, both flags are false.
    const UserPopupState state = popupState_ ? popupState_() : UserPopupState{};
    auto menu = std::make_unique<QMenu>(this);
    for (const UserPopupItem& item : userPopupItems(entry->isSquelched(), state.iAmOperator, state.inGameChannel)) {
        if (item.command == UserPopupCommand::Separator) {
            menu->addSeparator();
            continue;
        }
        QAction* action = menu->addAction(fromByteText(stringOrStandIn(item.textId)));
        const UserPopupCommand command = item.command;
        // The command is copied into the lambda, and the handler is looked up only when the item
        // fires, so a list without a handler shows the popup but does nothing.
        connect(action, &QAction::triggered, this, [this, command] {
            if (commandChosen_)
                commandChosen_(command);
        });
    }
    return menu;
}

void UserListView::mousePressEvent(QMouseEvent* event)
{
    // The base class never sees the press, so Qt's own current-index handling does not run; a
    // press below the last row does nothing.
    const QModelIndex index = indexAt(event->position().toPoint());
    if (!index.isValid())
        return;
    if (event->button() == Qt::LeftButton) {
        toggleRow(index.row());
    } else if (event->button() == Qt::RightButton) {
        // exec blocks until the menu closes; the unique_ptr then deletes it.
        if (std::unique_ptr<QMenu> popup = makePopup(index.row()))
            popup->exec(event->globalPosition().toPoint());
    }
}

// Qt sends the second press of a double click here rather than to mousePressEvent; without
// forwarding it, a fast double click would toggle only once.
void UserListView::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The second click of a double click toggles the row back, as any second click does.
    mousePressEvent(event);
}

}  // namespace tavlo

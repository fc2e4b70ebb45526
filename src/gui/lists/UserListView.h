#pragma once

#include "chatui/UserList.h"
#include "chatui/UserPopup.h"
#include "gui/lists/UserListModel.h"

#include <QListView>
#include <QMenu>

#include <functional>
#include <memory>

namespace tavlo {

// What a row's popup depends on besides the row itself.
struct UserPopupState {
    bool iAmOperator = false;
    bool inGameChannel = false;
};

// The user list beside the message display (and the player lists of the lobbies). A left click
// toggles the row as a recipient of private messages; a right click opens the row's popup. A
// fresh names list keeps the rows the user scrolled to.
class UserListView : public QListView {
    Q_OBJECT

public:
    explicit UserListView(UserList& users, QWidget* parent = nullptr);

    UserListModel& userModel() { return model_; }

    // Read each time a popup opens.
    void setPopupState(std::function<UserPopupState()> state) { popupState_ = std::move(state); }
    // Only a list that takes commands passes the popup's choice on (the lobby lists do not).
    void setCommandHandler(std::function<void(UserPopupCommand)> handler) { commandChosen_ = std::move(handler); }
    // The recipients changed; the main window gives the input line the focus.
    void setSelectionChangedHandler(std::function<void()> handler) { selectionChanged_ = std::move(handler); }

    // The popup of `row` as a right click opens it; the row becomes the one last clicked.
    std::unique_ptr<QMenu> makePopup(int row);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void toggleRow(int row);

    UserList& users_;
    UserListModel model_;
    std::function<UserPopupState()> popupState_;
    std::function<void(UserPopupCommand)> commandChosen_;
    std::function<void()> selectionChanged_;
};

}  // namespace tavlo

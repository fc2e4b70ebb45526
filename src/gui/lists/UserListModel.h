#pragma once

#include "chatui/UserList.h"
#include "gui/lists/RowListModel.h"

namespace tavlo {

// The rows of a user list as Qt's views read them. The core tells of every change as it
// happens; the model passes each one on and never rebuilds itself otherwise.
class UserListModel : public RowListModel {
    Q_OBJECT

public:
    enum Role {
        BitmapRole = Qt::UserRole + 1,  // int: the picture drawn left of the name
        SelectedRole,                   // bool: chosen as a recipient of private messages
        SquelchedRole,                  // bool
        SubEntryRole,                   // bool: a lobby player below its user
        TextColourRole,                 // QColor of the name
    };

    explicit UserListModel(UserList& users, QObject* parent = nullptr);
    ~UserListModel() override;
    UserListModel(const UserListModel&) = delete;
    UserListModel& operator=(const UserListModel&) = delete;

    UserList& users() { return users_; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    UserList& users_;
};

}  // namespace tavlo

/*
 * Exposes a UserList to Qt views, registered as the core's listener for its whole life so each row
 * change reaches the views; every role read goes straight to the core's entry.
 */
#include "gui/lists/UserListModel.h"

#include "gui/display/ByteText.h"
#include "gui/display/CoreColours.h"

namespace tavlo {

UserListModel::UserListModel(UserList& users, QObject* parent) : RowListModel(parent), users_(users)
{
    users_.setListener(this);
}

UserListModel::~UserListModel()
{
    // Cleared so the core keeps no listener pointing at a destroyed model.
    users_.setListener(nullptr);
}

int UserListModel::rowCount(const QModelIndex& parent) const
{
    // A valid parent would be a row's child; the list is flat, so there are none.
    return parent.isValid() ? 0 : users_.rowCount();
}

QVariant UserListModel::data(const QModelIndex& index, int role) const
{
    const UserEntry* entry = index.isValid() ? users_.entryAt(index.row()) : nullptr;
    // An invalid index, or a row the core gives no entry for, reads as an empty value in every
    // role.
    if (!entry)
        return {};
    switch (role) {
    case Qt::DisplayRole: return fromByteText(entry->rowText());
    case BitmapRole: return entry->bitmapId;
    case SelectedRole: return entry->selected;
    case SquelchedRole: return entry->isSquelched();
    case SubEntryRole: return entry->isSubEntry();
    case TextColourRole: return fromColourRef(entry->textColour);
    default: return {};
    }
}

}  // namespace tavlo

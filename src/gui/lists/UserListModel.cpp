#include "gui/lists/UserListModel.h"

#include "gui/display/ByteText.h"

#include <QColor>

namespace tavlo {
namespace {

// The row text: the display string, and the lobby's extra text after two spaces.
QString rowText(const UserEntry& entry)
{
    std::string text = entry.displayString();
    if (!entry.extraText().empty())
        text += "  " + entry.extraText();
    return fromByteText(text);
}

// 0x00BBGGRR, as the list's colours are stored.
QColor fromColourRef(std::uint32_t colour)
{
    return QColor(static_cast<int>(colour & 0xFF), static_cast<int>((colour >> 8) & 0xFF),
                  static_cast<int>((colour >> 16) & 0xFF));
}

}  // namespace

UserListModel::UserListModel(UserList& users, QObject* parent) : RowListModel(parent), users_(users)
{
    users_.setListener(this);
}

UserListModel::~UserListModel()
{
    users_.setListener(nullptr);
}

int UserListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : users_.rowCount();
}

QVariant UserListModel::data(const QModelIndex& index, int role) const
{
    const UserEntry* entry = index.isValid() ? users_.entryAt(index.row()) : nullptr;
    if (!entry)
        return {};
    switch (role) {
    case Qt::DisplayRole: return rowText(*entry);
    case BitmapRole: return entry->bitmapId;
    case SelectedRole: return entry->selected;
    case SquelchedRole: return entry->isSquelched();
    case SubEntryRole: return entry->isSubEntry();
    case TextColourRole: return fromColourRef(entry->textColour);
    default: return {};
    }
}

}  // namespace tavlo

/*
 * Shows the core's ChannelList as a flat Qt list model, registered as the list's listener while it
 * lives and reading each row from the list on every data() call.
 */
#include "gui/lists/ChannelListModel.h"

#include "gui/display/ByteText.h"

namespace tavlo {

ChannelListModel::ChannelListModel(ChannelList& channels, QObject* parent)
    : RowListModel(parent), channels_(channels)
{
    channels_.setListener(this);
}

ChannelListModel::~ChannelListModel()
{
    // Unhooked so the list reports no changes to a destroyed model.
    channels_.setListener(nullptr);
}

int ChannelListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : channels_.rowCount();
}

QVariant ChannelListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= channels_.rowCount())
        return {};
    const ChannelRow row = channels_.rowAt(index.row());
    switch (role) {
    case Qt::DisplayRole: return fromByteText(channels_.rowText(index.row()));
    case KindRole: return static_cast<int>(row.kind);
    // Rows without an entry give 0 for picture and count.
    case BitmapRole: return row.entry ? row.entry->bitmapId : 0;
    case UserCountRole: return row.entry ? row.entry->userCount : 0;
    default: return {};
    }
}

}  // namespace tavlo

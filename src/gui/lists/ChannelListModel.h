#pragma once

#include "chatui/ChannelList.h"
#include "gui/lists/RowListModel.h"

namespace tavlo {

// The rows the channel list shows (the category menu, or "Back to menu" and the channels of a
// view), passed on to Qt change by change as the core reports them.
class ChannelListModel : public RowListModel {
    Q_OBJECT

public:
    enum Role {
        KindRole = Qt::UserRole + 1,  // int: a ChannelRowKind
        BitmapRole,                   // int: the picture of a channel row, 0 for the others
        UserCountRole,                // int: the users of a channel row
    };

    explicit ChannelListModel(ChannelList& channels, QObject* parent = nullptr);
    ~ChannelListModel() override;
    ChannelListModel(const ChannelListModel&) = delete;
    ChannelListModel& operator=(const ChannelListModel&) = delete;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    ChannelList& channels_;
};

}  // namespace tavlo

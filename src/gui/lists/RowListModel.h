#pragma once

#include "chatui/RowListener.h"

#include <QAbstractListModel>

namespace tavlo {

// An item model over a core list: each row change the core reports is passed on to Qt as it
// happens, so that the model never rebuilds itself otherwise.
class RowListModel : public QAbstractListModel, public RowListener {
    Q_OBJECT

public:
    using QAbstractListModel::QAbstractListModel;

    void beginInsertRows(int first, int last) override;
    void endInsertRows() override;
    void beginRemoveRows(int first, int last) override;
    void endRemoveRows() override;
    void rowsChanged(int first, int last) override;
    void beginReset() override;
    void endReset() override;
};

}  // namespace tavlo

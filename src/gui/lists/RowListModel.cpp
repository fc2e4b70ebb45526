/*
 * Forwards the core's RowListener calls to QAbstractListModel's notifications for a flat list:
 * each begin/end goes to Qt with the root as parent, and a change of rows first..last becomes
 * dataChanged over those indexes in column 0.
 */
#include "gui/lists/RowListModel.h"

namespace tavlo {

void RowListModel::beginInsertRows(int first, int last)
{
    QAbstractListModel::beginInsertRows(QModelIndex(), first, last);
}

void RowListModel::endInsertRows()
{
    QAbstractListModel::endInsertRows();
}

void RowListModel::beginRemoveRows(int first, int last)
{
    QAbstractListModel::beginRemoveRows(QModelIndex(), first, last);
}

void RowListModel::endRemoveRows()
{
    QAbstractListModel::endRemoveRows();
}

void RowListModel::rowsChanged(int first, int last)
{
    emit dataChanged(index(first), index(last));
}

void RowListModel::beginReset()
{
    beginResetModel();
}

void RowListModel::endReset()
{
    endResetModel();
}

}  // namespace tavlo

#pragma once

namespace tavlo {

// Told of every change to a list's rows, in the order an item model needs: a begin call while
// the old rows are still readable, an end call once the new ones are.
class RowListener {
public:
    virtual ~RowListener() = default;
    virtual void beginInsertRows(int first, int last) = 0;
    virtual void endInsertRows() = 0;
    virtual void beginRemoveRows(int first, int last) = 0;
    virtual void endRemoveRows() = 0;
    virtual void rowsChanged(int first, int last) = 0;
    virtual void beginReset() = 0;
    virtual void endReset() = 0;
};

}  // namespace tavlo

/*
 * Stores the view's first visible row in the core on every scroll and scrolls back to it after a
 * model reset, unless the core reports that it is refilling.
 */
#include "gui/lists/TopRowKeeper.h"

#include <QScrollBar>

#include <algorithm>

namespace tavlo {

TopRowKeeper::TopRowKeeper(QListView& view, CoreRow core) : QObject(&view), view_(view), core_(std::move(core))
{
    // The model is read once here, so the view must already have its model when the keeper is
    // made.
    connect(view_.verticalScrollBar(), &QScrollBar::valueChanged, this, &TopRowKeeper::keep);
    connect(view_.model(), &QAbstractItemModel::modelReset, this, [this] {
        if (!core_.refilling())
            restore();
    });
}

void TopRowKeeper::keep()
{
    if (restoring_ || core_.refilling())
        return;
    const QModelIndex top = view_.indexAt(QPoint(0, 0));
    core_.setTopRow(top.isValid() ? top.row() : 0);
}

void TopRowKeeper::restore()
{
    // Example: if row 40 was kept and the refilled list has 10 rows, the clamp scrolls to row 9.
    const int rows = view_.model()->rowCount();
    // Set while scrolling below so that keep ignores these scrolls instead of storing them as the
    // user's.
    restoring_ = true;
    // Rows that arrive later start at the top, not where the scroll bar was left.
    if (rows == 0)
        view_.scrollToTop();
    else
        view_.scrollTo(view_.model()->index(std::clamp(core_.topRow(), 0, rows - 1), 0),
                       QAbstractItemView::PositionAtTop);
    restoring_ = false;
}

}  // namespace tavlo

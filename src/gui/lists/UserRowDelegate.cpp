/*
 * Paints and sizes user-list rows from UserListModel's roles. The highlight comes from
 * SelectedRole, the core's recipient flag, because the view keeps Qt's selection off. A squelched
 * name is also struck through.
 */
#include "gui/lists/UserRowDelegate.h"

#include "gui/images/BitmapStore.h"
#include "gui/lists/UserListModel.h"

#include <QPainter>

#include <algorithm>

namespace tavlo {

void UserRowDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const QRect row = option.rect;
    const bool selected = index.data(UserListModel::SelectedRole).toBool();
    const QPalette& colours = option.palette;
    painter->save();
    painter->fillRect(row, selected ? colours.highlight() : colours.base());

    const QPixmap& picture = BitmapStore::bitmap(index.data(UserListModel::BitmapRole).toInt());
    if (!picture.isNull())
        painter->drawPixmap(row.left(), row.top() + (row.height() - picture.height()) / 2, picture);

    // Example: a 16-pixel picture at x 0 puts the name at 22, or at 38 for a sub-entry (gap 6 plus
    // indent 16). A missing picture has width 0.
    int left = row.left() + picture.width() + kTextGap;
    if (index.data(UserListModel::SubEntryRole).toBool())
        left += kSubEntryIndent;
    const QString text = index.data(Qt::DisplayRole).toString();
    const QRect textRect(left, row.top(), std::max(row.right() - left, 0), row.height());
    painter->setFont(option.font);
    // A recipient uses the palette's highlighted text colour; any other row uses the core's colour
    // from TextColourRole.
    painter->setPen(selected ? colours.highlightedText().color()
                             : index.data(UserListModel::TextColourRole).value<QColor>());
    painter->drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text);

    if (index.data(UserListModel::SquelchedRole).toBool()) {
        // The strike stops at the shorter of the name's width and the text rectangle, so it never
        // runs past that rectangle.
        const int width = std::min(option.fontMetrics.horizontalAdvance(text), textRect.width());
        const int middle = row.top() + row.height() / 2;
        painter->drawLine(left, middle, left + width, middle);
    }
    painter->restore();
}

QSize UserRowDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const QPixmap& picture = BitmapStore::bitmap(index.data(UserListModel::BitmapRole).toInt());
    const int height = std::max(picture.height(), option.fontMetrics.height()) + 2;
    // The indent is added for every row, so the width hint does not depend on whether the row is a
    // sub-entry.
    const int width = picture.width() + kTextGap + kSubEntryIndent +
                      option.fontMetrics.horizontalAdvance(index.data(Qt::DisplayRole).toString());
    return {width, height};
}

}  // namespace tavlo

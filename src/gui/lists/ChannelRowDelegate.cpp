/*
 * Paints channel-list rows and sizes them from the model's roles. A row whose KindRole is not
 * Channel gets only its text, set in by a small margin. A channel row lays out its picture, then
 * its user count right-aligned in a fixed column, then the name. sizeHint reserves the same spans
 * that paint uses, so the view can fit whole rows.
 */
#include "gui/lists/ChannelRowDelegate.h"

#include "chatui/ChannelList.h"
#include "gui/images/BitmapStore.h"
#include "gui/images/ListIcons.h"
#include "gui/lists/ChannelListModel.h"

#include <QPainter>
#include <QStyle>

#include <algorithm>

namespace tavlo {
namespace {

// The widest count the column is made for.
const QString kWidestCount = QStringLiteral("999");
// The fixed rows' text stands a little off the edge.
constexpr int kFixedRowMargin = 2;

bool isChannel(const QModelIndex& index)
{
    return index.data(ChannelListModel::KindRole).toInt() == static_cast<int>(ChannelRowKind::Channel);
}

}  // namespace

void ChannelRowDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const QRect row = option.rect;
    // The highlight follows Qt's own selection state of the row; unselected text is always black.
    const bool selected = option.state & QStyle::State_Selected;
    const QPalette& colours = option.palette;
    painter->save();
    painter->fillRect(row, selected ? colours.highlight() : colours.base());
    painter->setFont(option.font);
    painter->setPen(selected ? colours.highlightedText().color() : QColor(Qt::black));
    const QString text = index.data(Qt::DisplayRole).toString();
    if (!isChannel(index)) {
        painter->drawText(row.adjusted(kFixedRowMargin, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                          text);
        painter->restore();
        return;
    }
    const QPixmap& picture = BitmapStore::bitmap(index.data(ChannelListModel::BitmapRole).toInt());
    // A missing picture is skipped and has width 0, so the count then starts kCountGap from the
    // row's left edge.
    if (!picture.isNull())
        painter->drawPixmap(row.left(), row.top() + (row.height() - picture.height()) / 2, picture);
    const int countLeft = row.left() + picture.width() + kCountGap;
    // The count column is always as wide as "999" in the row's font, so every name starts at the
    // same x whatever the count.
    const int countWidth = option.fontMetrics.horizontalAdvance(kWidestCount);
    painter->drawText(QRect(countLeft, row.top(), countWidth, row.height()), Qt::AlignRight | Qt::AlignVCenter,
                      QString::number(index.data(ChannelListModel::UserCountRole).toInt()));
    const int nameLeft = countLeft + countWidth + kNameGap;
    // Clamped at 0 so a row narrower than the prefix never yields a negative width.
    painter->drawText(QRect(nameLeft, row.top(), std::max(row.right() - nameLeft, 0), row.height()),
                      Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text);
    painter->restore();
}

QSize ChannelRowDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    // With kCountGap 3 and kNameGap 6, a channel row's prefix is the icon size plus 9 plus the
    // width of "999", while any other row's prefix is only the 2-pixel margin. The +2 adds room
    // around the taller of icon and text.
    const int height = std::max(kListIconSize, option.fontMetrics.height()) + 2;
    // A fixed row is drawn without the picture and the count.
    const int prefix = isChannel(index)
                           ? kListIconSize + kCountGap + option.fontMetrics.horizontalAdvance(kWidestCount) + kNameGap
                           : kFixedRowMargin;
    return {prefix + option.fontMetrics.horizontalAdvance(index.data(Qt::DisplayRole).toString()), height};
}

}  // namespace tavlo

#pragma once

#include <QStyledItemDelegate>

namespace tavlo {

// Draws a channel-list row: a channel as its picture, its user count right-aligned in the width
// of "999" and its name; the menu's rows and "Back to menu" as their text.
class ChannelRowDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    static constexpr int kCountGap = 3;
    static constexpr int kNameGap = 6;

    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

}  // namespace tavlo

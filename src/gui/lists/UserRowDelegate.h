#pragma once

#include <QStyledItemDelegate>

namespace tavlo {

// Draws a user-list row: the entry's picture at the left edge, the name after it (further in
// for a lobby's sub-entry), highlighted while chosen as a recipient, struck through while
// squelched.
class UserRowDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    // Between the picture and the text, and the extra step in for a sub-entry.
    static constexpr int kTextGap = 6;
    static constexpr int kSubEntryIndent = 16;

    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

}  // namespace tavlo

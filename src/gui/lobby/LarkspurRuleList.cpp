/*
 * Fills a list with one row per house rule and marks each row set or clear from the panel's mask.
 * Each item keeps the bitmap it shows under a data role, so refresh touches an icon only when the
 * mark changes, and rowShownSet reads the mark back. With a press callback a click or Space
 * reports the row; without one the list takes no selection.
 */
#include "gui/lobby/LarkspurRuleList.h"

#include "gui/display/ByteText.h"
#include "gui/images/BitmapStore.h"
#include "gui/images/ListIcons.h"
#include "lobby/larkspur/LarkspurOptions.h"

#include <QKeyEvent>

#include <string>

namespace tavlo {
namespace {

constexpr int kMarkRole = Qt::UserRole;
// Rows that stay visible however short the window.
constexpr int kRowsShown = 5;

}  // namespace

LarkspurRuleList::LarkspurRuleList(std::function<void(int)> pressRow, QWidget* parent)
    : QListWidget(parent), pressRow_(std::move(pressRow))
{
    setIconSize({kListIconSize, kListIconSize});
    setUniformItemSizes(true);
    for (int row = 0; row < kLarkspurRowCount; ++row)
        addItem(fromByteText(std::string(larkspurRowText(row))));
    // Five rows of the first row's height, plus the frame above and below.
    setMinimumHeight(kRowsShown * sizeHintForRow(0) + 2 * frameWidth());
    if (pressRow_)
        connect(this, &QListWidget::clicked, this, [this](const QModelIndex& index) { pressRow_(index.row()); });
    else
        setSelectionMode(NoSelection);
}

void LarkspurRuleList::refresh(std::uint32_t mask, bool enabled)
{
    for (int row = 0; row < kLarkspurRowCount; ++row) {
        QListWidgetItem* shown = item(row);
        const int mark = rowIsSet(mask, row) ? kRowSetBitmap : kRowClearBitmap;
        if (shown->data(kMarkRole).toInt() != mark) {
            shown->setData(kMarkRole, mark);
            shown->setIcon(QIcon(BitmapStore::bitmap(mark)));
        }
    }
    setEnabled(enabled);
}

bool LarkspurRuleList::rowShownSet(int row) const
{
    const QListWidgetItem* shown = item(row);
    // A row outside the list has no item and reads as clear.
    return shown && shown->data(kMarkRole).toInt() == kRowSetBitmap;
}

void LarkspurRuleList::keyPressEvent(QKeyEvent* event)
{
    if (pressRow_ && event->key() == Qt::Key_Space && currentRow() >= 0) {
        pressRow_(currentRow());
        return;
    }
    // Every other key keeps the list's own handling, so the arrows still move the current row.
    QListWidget::keyPressEvent(event);
}

}  // namespace tavlo

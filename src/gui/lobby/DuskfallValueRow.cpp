/*
 * Ties one numeric setting of the host panel to a label, a horizontal slider and a length-limited
 * edit box, placed in three columns of one grid row. Slider actions, the slider's release, typing,
 * Enter and the box losing focus are each forwarded to the panel along with this row's value.
 * refresh then redraws every widget from the panel's ValueBox, so the row keeps no number of its
 * own. The panel is held by reference and has to outlive the row.
 */
#include "gui/lobby/DuskfallValueRow.h"

#include "gui/display/ByteText.h"
#include "lobby/duskfall/DuskfallCaptions.h"
#include "lobby/duskfall/DuskfallHostPanel.h"

#include <QFocusEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QSlider>

namespace tavlo {

DuskfallValueRow::DuskfallValueRow(DuskfallHostPanel& panel, DuskfallValue value, QGridLayout& grid, int row,
                                   QObject* parent)
    : QObject(parent),
      panel_(panel),
      value_(value),
      label_(new QLabel),
      slider_(new QSlider(Qt::Horizontal)),
      box_(new QLineEdit)
{
    const int length = static_cast<int>(panel.valueBox(value).maxLength());
    box_->setMaxLength(length);
    // The box is one digit wider than its longest accepted text, plus 12 pixels of frame; with
    // maxLength 3, for example, it measures "0000".
    box_->setFixedWidth(box_->fontMetrics().horizontalAdvance(QString(length + 1, u'0')) + 12);
    // Lets eventFilter see the box's focus-out, which is how leaving the box reaches the panel.
    box_->installEventFilter(this);
    slider_->setTickPosition(QSlider::TicksBelow);
    slider_->setMinimumWidth(60);
    label_->setBuddy(box_);

    connect(slider_, &QSlider::actionTriggered, this, &DuskfallValueRow::sliderActed);
    connect(slider_, &QSlider::sliderReleased, this, [this] { panel_.sliderReleased(value_, slider_->value()); });
    connect(box_, &QLineEdit::textEdited, this, [this](const QString& text) { panel_.typeValue(value_, toByteText(text)); });
    connect(box_, &QLineEdit::returnPressed, this, [this] { panel_.confirmValue(value_); });

    grid.addWidget(label_, row, 0);
    grid.addWidget(slider_, row, 1);
    grid.addWidget(box_, row, 2);
}

// A drag (SliderMove while the thumb is held) goes to the panel as a move. Arrow keys, page steps,
// the wheel and a SliderMove without a held thumb all go as a release, so the panel sends them at
// once.
void DuskfallValueRow::sliderActed(int action)
{
    // No action carries no new position, so nothing is reported.
    if (action == QAbstractSlider::SliderNoAction)
        return;
    // The position is already the action's; the slider's value follows after this returns.
    const int position = slider_->sliderPosition();
    if (action == QAbstractSlider::SliderMove && slider_->isSliderDown())
        panel_.sliderMoved(value_, position);
    else
        panel_.sliderReleased(value_, position);
}

// Returns the base result, so the focus-out still reaches the box itself.
bool DuskfallValueRow::eventFilter(QObject* watched, QEvent* event)
{
    // The box's own context menu takes the focus for a moment; that is no leaving.
    if (watched == box_ && event->type() == QEvent::FocusOut &&
        static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason)
        panel_.leaveValue(value_);
    return QObject::eventFilter(watched, event);
}

void DuskfallValueRow::refresh()
{
    const ValueBox& shown = panel_.valueBox(value_);
    label_->setText(fromByteText(panel_.caption(valueLabelId(value_))));
    {
        // Blocks the slider's signals while the range and the position are applied, so the redraw
        // sends nothing back to the panel.
        const QSignalBlocker quiet(slider_);
        const SliderRange& range = shown.range();
        slider_->setRange(range.minimum, range.maximum);
        slider_->setTickInterval(range.tickStep);
        // Page steps move by one tick, so a page key lands on the next tick mark.
        slider_->setPageStep(range.tickStep);
        slider_->setValue(shown.position());
    }
    const QString text = fromByteText(shown.text());
    // Setting an equal text would move the cursor to the end while the user is typing, so the text
    // is set only when it differs.
    if (box_->text() != text)
        box_->setText(text);
    const bool enabled = panel_.controlsEnabled();
    slider_->setEnabled(enabled);
    box_->setEnabled(enabled);
}

void DuskfallValueRow::focusBox()
{
    // Selecting all lets the retyped value replace the refused one.
    box_->setFocus();
    box_->selectAll();
}

}  // namespace tavlo

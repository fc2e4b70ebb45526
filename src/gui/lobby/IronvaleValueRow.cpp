/*
 * Ties one numeric setting of the host panel to a label, a horizontal slider and a length-limited
 * edit box in one grid row. Each slider input reaches the panel as a drag, a step or a release,
 * and typing and Enter reach it as text and a confirm. The row installs no focus handling. refresh
 * redraws every widget from the panel's ValueBox, so the row holds no number of its own.
 */
#include "gui/lobby/IronvaleValueRow.h"

#include "gui/display/ByteText.h"
#include "lobby/ironvale/IronvaleCaptions.h"
#include "lobby/ironvale/IronvaleHostPanel.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QSlider>

namespace tavlo {

IronvaleValueRow::IronvaleValueRow(IronvaleHostPanel& panel, IronvaleValue value, QGridLayout& grid, int row,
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
    // Room for one more digit than maxLength allows, plus 12 pixels; with maxLength 2 it measures
    // "000".
    box_->setFixedWidth(box_->fontMetrics().horizontalAdvance(QString(length + 1, u'0')) + 12);
    slider_->setTickPosition(QSlider::TicksBelow);
    slider_->setMinimumWidth(60);
    label_->setBuddy(box_);

    connect(slider_, &QSlider::actionTriggered, this, &IronvaleValueRow::sliderActed);
    // The end of a drag, reported with the value the slider holds.
    connect(slider_, &QSlider::sliderReleased, this, [this] { panel_.sliderReleased(value_, slider_->value()); });
    connect(box_, &QLineEdit::textEdited, this, [this](const QString& text) { panel_.typeValue(value_, toByteText(text)); });
    connect(box_, &QLineEdit::returnPressed, this, [this] { panel_.confirmValue(value_); });

    grid.addWidget(label_, row, 0);
    grid.addWidget(slider_, row, 1);
    grid.addWidget(box_, row, 2);
}

// Keys and page clicks arrive as steps, and a SliderMove with the thumb held arrives as a drag.
void IronvaleValueRow::sliderActed(int action)
{
    // No action brings no new position.
    if (action == QAbstractSlider::SliderNoAction)
        return;
    // The position is already the action's; the slider's value follows after this returns.
    const int position = slider_->sliderPosition();
    // A wheel turn also arrives as a move, but with the thumb not held: it is a step.
    if (action == QAbstractSlider::SliderMove && slider_->isSliderDown())
        panel_.sliderDragged(value_, position);
    else
        panel_.sliderStep(value_, position);
}

void IronvaleValueRow::refresh()
{
    const ValueBox& shown = panel_.valueBox(value_);
    label_->setText(fromByteText(panel_.caption(valueLabelId(value_))));
    {
        // No slider signal fires while the panel's range and position are applied.
        const QSignalBlocker quiet(slider_);
        const SliderRange& range = shown.range();
        slider_->setRange(range.minimum, range.maximum);
        slider_->setTickInterval(range.tickStep);
        slider_->setPageStep(range.tickStep);
        slider_->setValue(shown.position());
    }
    const QString text = fromByteText(shown.text());
    // Equal text is left alone, so the cursor does not jump while the user types.
    if (box_->text() != text)
        box_->setText(text);
    const bool enabled = panel_.controlsEnabled();
    slider_->setEnabled(enabled);
    box_->setEnabled(enabled);
}

void IronvaleValueRow::focusBox()
{
    // Selecting all lets new typing replace the refused text.
    box_->setFocus();
    box_->selectAll();
}

}  // namespace tavlo

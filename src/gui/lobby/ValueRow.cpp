/*
 * Builds one row of label, slider and edit box inside a settings group, and turns each user
 * movement into one of the panel's actions. A slider action is sorted into drag or step before the
 * value moves, release sends the final value, and typing sends the raw text. Leaving the box is
 * reported only when the panel gave a leave action. refresh sets everything from the panel with
 * the slider's signals held back.
 */
#include "gui/lobby/ValueRow.h"

#include "gui/display/ByteText.h"
#include "gui/lobby/SettingsGroup.h"
#include "lobby/ValueBox.h"

#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QSlider>

#include <utility>

namespace tavlo {

ValueRow::ValueRow(std::size_t maxLength, ValueRowActions actions, SettingsGroup& settings, QObject* parent)
    : QObject(parent),
      actions_(std::move(actions)),
      label_(new QLabel),
      slider_(new QSlider(Qt::Horizontal)),
      box_(new QLineEdit)
{
    const int length = static_cast<int>(maxLength);
    box_->setMaxLength(length);
    // Wide enough for one digit more than the box accepts, plus margins: with a length of 3, four
    // zeros and 12 pixels.
    box_->setFixedWidth(box_->fontMetrics().horizontalAdvance(QString(length + 1, u'0')) + 12);
    // The filter is installed only here, so it runs only where a leave action exists.
    if (actions_.leave)
        box_->installEventFilter(this);
    slider_->setTickPosition(QSlider::TicksBelow);
    slider_->setMinimumWidth(60);
    label_->setBuddy(box_);

    connect(slider_, &QSlider::actionTriggered, this, &ValueRow::sliderActed);
    connect(slider_, &QSlider::sliderReleased, this, [this] { actions_.release(slider_->value()); });
    connect(box_, &QLineEdit::textEdited, this, [this](const QString& text) { actions_.type(toByteText(text)); });
    connect(box_, &QLineEdit::returnPressed, this, [this] { actions_.confirm(); });

    settings.addRow({label_, slider_, box_});
}

void ValueRow::sliderActed(int action)
{
    // An action that moved nothing is not reported.
    if (action == QAbstractSlider::SliderNoAction)
        return;
    // The position is already the action's; the slider's value follows after this returns.
    const int position = slider_->sliderPosition();
    // A wheel turn also arrives as a move, but with the thumb not held: it is a step.
    if (action == QAbstractSlider::SliderMove && slider_->isSliderDown())
        actions_.drag(position);
    else
        actions_.step(position);
}

bool ValueRow::eventFilter(QObject* watched, QEvent* event)
{
    // The box's own context menu takes the focus for a moment; that is no leaving.
    if (watched == box_ && event->type() == QEvent::FocusOut &&
        static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason)
        actions_.leave();
    return QObject::eventFilter(watched, event);
}

void ValueRow::refresh(const ValueBox& shown, const std::string& caption, bool enabled)
{
    label_->setText(fromByteText(caption));
    {
        const QSignalBlocker quiet(slider_);
        const SliderRange& range = shown.range();
        slider_->setRange(range.minimum, range.maximum);
        slider_->setTickInterval(range.tickStep);
        slider_->setPageStep(range.tickStep);
        slider_->setValue(shown.position());
    }
    const QString text = fromByteText(shown.text());
    // Setting equal text would still move the cursor to the end while the user types.
    if (box_->text() != text)
        box_->setText(text);
    slider_->setEnabled(enabled);
    box_->setEnabled(enabled);
}

void ValueRow::focusBox()
{
    box_->setFocus();
    // Selecting all lets the next keystroke replace the refused text.
    box_->selectAll();
}

}  // namespace tavlo

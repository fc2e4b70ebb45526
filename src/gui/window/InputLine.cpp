/*
 * Runs QLineEdit's own focus-in handling first, then calls the focus handler if one is set.
 */
#include "gui/window/InputLine.h"

namespace tavlo {

InputLine::InputLine(QWidget* parent) : QLineEdit(parent) {}

void InputLine::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    if (focusIn_)
        focusIn_();
}

}  // namespace tavlo

/*
 * Makes a line edit that shows text but takes neither typing nor keyboard focus.
 */
#include "gui/lobby/ReadOnlyField.h"

#include <QLineEdit>

namespace tavlo {

QLineEdit* readOnlyField()
{
    auto* field = new QLineEdit;
    field->setReadOnly(true);
    field->setFocusPolicy(Qt::NoFocus);
    return field;
}

}  // namespace tavlo

#pragma once

class QLineEdit;

namespace tavlo {

// A field of a joiner's panel that shows what the host chose: readable and selectable with the
// mouse, but never in the way of the keyboard.
QLineEdit* readOnlyField();

}  // namespace tavlo

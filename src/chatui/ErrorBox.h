#pragma once

#include "net/ErrorReporter.h"
#include "platform/Ui.h"

#include <string>

namespace tavlo {

// A box with `message` and the table's "Error" caption.
void showErrorBox(Ui& ui, const std::string& message);
// A box with the text of textId (or its stand-in) and the "Error" caption.
void showErrorBox(Ui& ui, int textId);
// The box for more users selected than one message may name; the String Resources box when its
// text is missing.
void showTooManySelected(Ui& ui, ErrorReporter& errors);

}  // namespace tavlo

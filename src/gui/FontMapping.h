#pragma once

#include "platform/Ui.h"

#include <QFont>

namespace tavlo {

// A font choice as Qt draws it. A negative height is the character height in pixels, as the
// display's fonts give it; a positive one is the cell height, taken as the same here.
QFont toQFont(const FontChoice& choice);
// The font chooser's answer in the client's terms: face, logical height (minus the character
// height in pixels), whole points, weight on the 100..900 scale and italic.
FontChoice fontChoiceOf(const QFont& font);
// A stored font for seeding the chooser: sized in points when the points are known, else from
// the logical height.
QFont chooserFont(const FontChoice& choice);

}  // namespace tavlo

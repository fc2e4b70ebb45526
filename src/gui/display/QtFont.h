#pragma once

#include "platform/Ui.h"

#include <QFont>

namespace tavlo {

// A font choice as Qt draws it. A negative height is the character height in pixels, as the
// display's fonts give it; a positive one is the cell height, taken as the same here.
QFont toQFont(const FontChoice& choice);

}  // namespace tavlo

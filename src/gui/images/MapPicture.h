#pragma once

#include <QPixmap>

namespace tavlo {

// The nickname dialog's map, 420 × 340 pixels: an invented archipelago with its servers' towns.
QPixmap mapPicture();

}  // namespace tavlo

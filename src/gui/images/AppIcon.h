#pragma once

#include <QPixmap>

namespace tavlo {

// The program's icon (bitmap 1001) at `size` × `size` pixels.
QPixmap drawAppIcon(int size);

}  // namespace tavlo

#pragma once

#include <QPixmap>

namespace tavlo {

inline constexpr int kProgressPictureSize = 64;

// The progress window's step pictures 371 to 379; null for an id that is none.
QPixmap progressPicture(int id);

}  // namespace tavlo

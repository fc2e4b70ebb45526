#pragma once

#include <QPixmap>
#include <QSize>

namespace tavlo {

// The advertisement banners 340 to 343 at their own size; null for an id that is none.
QPixmap bannerPicture(int id);
QSize bannerPictureSize();

}  // namespace tavlo

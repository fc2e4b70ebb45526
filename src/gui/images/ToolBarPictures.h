#pragma once

#include <QPainter>
#include <QPixmap>

namespace tavlo {

inline constexpr int kToolBarPictureSize = 24;

// Draws tool bar picture `id` in a 24 × 24 unit square at the painter's origin; false for an id
// that is no tool bar picture.
bool paintToolBarPicture(QPainter& painter, int id);
// The picture at tool bar size; null for an id that is none.
QPixmap toolBarPicture(int id);

}  // namespace tavlo

#pragma once

#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPolygonF>

namespace tavlo::picture {

// The few colours every picture shares, so the pictures read as one set.
inline const QColor kInk{0x2b, 0x36, 0x45};
inline const QColor kGo{0x2e, 0x9e, 0x4f};
inline const QColor kStop{0xd0, 0x33, 0x2b};
inline const QColor kSky{0x3b, 0x82, 0xd6};
inline const QColor kPaper{0xf7, 0xf7, 0xf2};
inline const QColor kGold{0xe8, 0xb3, 0x2e};

// A transparent picture of that size.
QPixmap blank(int width, int height);
// Antialiased drawing in a `units` × `units` square drawn onto the whole picture.
void prepare(QPainter& painter, const QPixmap& target, qreal units);
QPen inkPen(qreal width, const QColor& colour = kInk);
// The outline of a shield filling a 24-unit picture.
QPainterPath shieldPath();
// A rounded speech bubble with a tail: the triangle of three points at its lower edge.
QPainterPath speechBubble(const QRectF& body, qreal radius, const QPolygonF& tail);
// A small round badge with a plus, bottom right of a 24-unit picture: "make a new one".
void plusBadge(QPainter& painter, const QColor& colour);

}  // namespace tavlo::picture

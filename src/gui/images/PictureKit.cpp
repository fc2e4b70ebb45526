/*
 * Shared helpers for the icon sets: a transparent canvas, a painter scaled to a square unit grid,
 * round-ended pens and shapes laid out on the 24-unit grid.
 */
#include "gui/images/PictureKit.h"

namespace tavlo::picture {

QPixmap blank(int width, int height)
{
    QPixmap pixmap(width, height);
    // A freshly sized QPixmap has undefined contents, so it is cleared before drawing.
    pixmap.fill(Qt::transparent);
    return pixmap;
}

void prepare(QPainter& painter, const QPixmap& target, qreal units)
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // E.g. 24 units on a 64-pixel picture scale by 64 / 24 ≈ 2.67.
    painter.scale(target.width() / units, target.height() / units);
}

QPainterPath shieldPath()
{
    QPainterPath shield;
    shield.moveTo(12, 2);
    shield.lineTo(21, 5);
    shield.cubicTo(21, 13, 18, 19, 12, 22.5);
    shield.cubicTo(6, 19, 3, 13, 3, 5);
    shield.closeSubpath();
    return shield;
}

QPainterPath speechBubble(const QRectF& body, qreal radius, const QPolygonF& tail)
{
    QPainterPath bubble;
    bubble.addRoundedRect(body, radius, radius);
    QPainterPath triangle;
    triangle.addPolygon(tail);
    triangle.closeSubpath();
    // United into one outline, so no seam is stroked where tail meets body.
    return bubble.united(triangle);
}

QPen inkPen(qreal width, const QColor& colour)
{
    QPen pen(colour, width);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    return pen;
}

void plusBadge(QPainter& painter, const QColor& colour)
{
    // save()/restore() give the caller back its pen and brush.
    painter.save();
    painter.setPen(inkPen(1, Qt::white));
    painter.setBrush(colour);
    painter.drawEllipse(QRectF(14, 14, 9.5, 9.5));
    painter.setPen(inkPen(1.8, Qt::white));
    painter.drawLine(QPointF(18.75, 16.3), QPointF(18.75, 21.2));
    painter.drawLine(QPointF(16.3, 18.75), QPointF(21.2, 18.75));
    painter.restore();
}

}  // namespace tavlo::picture

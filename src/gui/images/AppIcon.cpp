#include "gui/images/AppIcon.h"

#include "gui/images/PictureKit.h"

#include <QLinearGradient>
#include <QPainterPath>

namespace tavlo {
namespace {

using namespace picture;

// Designed on a 256-unit square, drawn at any size.
constexpr qreal kUnits = 256;

}  // namespace

QPixmap drawAppIcon(int size)
{
    QPixmap pixmap = blank(size, size);
    QPainter painter(&pixmap);
    prepare(painter, pixmap, kUnits);

    QLinearGradient ground(0, 0, 0, kUnits);
    ground.setColorAt(0, QColor(0x2a, 0xb3, 0xa6));
    ground.setColorAt(1, QColor(0x1d, 0x4e, 0x89));
    painter.setPen(Qt::NoPen);
    painter.setBrush(ground);
    painter.drawRoundedRect(QRectF(8, 8, 240, 240), 52, 52);

    painter.setBrush(QColor(0xfb, 0xfb, 0xf6));
    painter.drawPath(speechBubble(QRectF(36, 46, 184, 130), 40, {{70, 168}, {56, 222}, {118, 172}}));

    // A game piece in the bubble: chat that leads to a game.
    QPainterPath piece;
    piece.moveTo(100, 156);
    piece.lineTo(156, 156);
    piece.cubicTo(156, 140, 144, 134, 138, 120);
    piece.lineTo(118, 120);
    piece.cubicTo(112, 134, 100, 140, 100, 156);
    piece.closeSubpath();
    piece.addEllipse(QPointF(128, 96), 22, 22);
    painter.setBrush(kGold);
    painter.setPen(QPen(QColor(0xa8, 0x76, 0x12), 5));
    painter.drawPath(piece.simplified());
    return pixmap;
}

}  // namespace tavlo

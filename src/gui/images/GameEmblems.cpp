/*
 * Draws the four emblems in a shared 24-unit square, each through its own helper, using the ink
 * pens and shapes from PictureKit. drawEmblem wraps the helper in save and restore, so the pens,
 * brushes and clipping set there do not leak to the caller. The caller places and scales the
 * square beforehand, as the banners do with translate and scale.
 */
#include "gui/images/GameEmblems.h"

#include "gui/images/PictureKit.h"

#include <QLinearGradient>
#include <QPainterPath>

namespace tavlo {
namespace {

using namespace picture;

void chat(QPainter& painter)
{
    painter.setPen(inkPen(1.5));
    painter.setBrush(QColor(0xd8, 0xe9, 0xfb));
    painter.drawPath(speechBubble(QRectF(2, 3, 20, 14), 4, {{6, 16}, {5, 22}, {12, 16.5}}));
    painter.setPen(Qt::NoPen);
    painter.setBrush(kSky);
    // The three dots at x 7, 12 and 17 sit evenly across the bubble, which runs from x 2 to 22.
    for (qreal x : {7.0, 12.0, 17.0})
        painter.drawEllipse(QPointF(x, 10), 1.6, 1.6);
}

void ironvale(QPainter& painter)
{
    QLinearGradient steel(3, 2, 21, 22);
    steel.setColorAt(0, QColor(0xc9, 0xd3, 0xde));
    steel.setColorAt(1, QColor(0x5d, 0x6f, 0x85));
    painter.setPen(inkPen(1.5));
    painter.setBrush(steel);
    painter.drawPath(shieldPath());
    painter.setPen(inkPen(2, kGold));
    painter.drawLine(QPointF(12, 6), QPointF(12, 18));
    painter.drawLine(QPointF(8, 10), QPointF(16, 10));
}

void duskfall(QPainter& painter)
{
    QLinearGradient dusk(0, 2, 0, 22);
    dusk.setColorAt(0, QColor(0x4a, 0x2c, 0x7a));
    dusk.setColorAt(0.6, QColor(0xd9, 0x5b, 0x43));
    dusk.setColorAt(1, QColor(0xf4, 0xa2, 0x3c));
    painter.setPen(inkPen(1.5));
    painter.setBrush(dusk);
    painter.drawEllipse(QRectF(2, 2, 20, 20));
    painter.save();
    // Clipping to y below 15 leaves only the upper half of the disc centred at (12, 15). That half
    // rests on the line drawn at y 15 just after.
    painter.setClipRect(QRectF(0, 0, 24, 15));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xff, 0xd1, 0x6b));
    painter.drawEllipse(QPointF(12, 15), 5, 5);
    painter.restore();
    // The clip was dropped by restore, so these lines are drawn whole.
    painter.setPen(inkPen(1.5));
    painter.drawLine(QPointF(3.5, 15), QPointF(20.5, 15));
    painter.setPen(inkPen(1, QColor(0x2b, 0x1a, 0x4a)));
    painter.drawLine(QPointF(6, 18.5), QPointF(18, 18.5));
}

void larkspur(QPainter& painter)
{
    painter.setPen(inkPen(1.5));
    painter.setBrush(QColor(0x7c, 0xc0, 0x6a));
    painter.drawRoundedRect(QRectF(2.5, 2.5, 19, 19), 3, 3);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x4d, 0x8f, 0x3f));
    // Only cells whose row plus column is even are filled: the four corners and the centre, five
    // of the nine. Each cell is 5 units wide and starts at 4.5.
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            if ((row + column) % 2 == 0)
                painter.drawRect(QRectF(4.5 + column * 5, 4.5 + row * 5, 5, 5));
    painter.setPen(inkPen(1.2));
    painter.setBrush(QColor(0x8e, 0x5c, 0xd6));
    // The disc goes over the centre cell of the pattern.
    painter.drawEllipse(QPointF(12, 12), 3.6, 3.6);
}

}  // namespace

void drawEmblem(QPainter& painter, Emblem emblem)
{
    painter.save();
    switch (emblem) {
    case Emblem::Chat: chat(painter); break;
    case Emblem::Ironvale: ironvale(painter); break;
    case Emblem::Duskfall: duskfall(painter); break;
    case Emblem::Larkspur: larkspur(painter); break;
    }
    painter.restore();
}

}  // namespace tavlo

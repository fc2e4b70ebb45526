/*
 * Draws the progress window's step pictures: progressPicture() makes a transparent 64-pixel
 * square, scales a painter to 24 units and lets paintProgressPicture() choose a drawing by the
 * id's offset from BitmapId::FirstProgressPicture. Most drawings are local; two offsets reuse tool
 * bar pictures through paintToolBarPicture(). An unknown offset yields a null pixmap.
 */
#include "gui/images/ProgressPictures.h"

#include "gui/images/BitmapIds.h"
#include "gui/images/PictureKit.h"
#include "gui/images/ToolBarPictures.h"

#include <QPainterPath>

namespace tavlo {
namespace {

using namespace picture;

// Every coordinate below is on this 24-unit grid, which prepare() stretches over the 64-pixel
// picture.
constexpr qreal kUnits = 24;

void hourglass(QPainter& painter)
{
    painter.setPen(inkPen(1.5));
    painter.drawLine(QPointF(5, 2.5), QPointF(19, 2.5));
    painter.drawLine(QPointF(5, 21.5), QPointF(19, 21.5));
    QPainterPath glass;
    // The glass narrows from its top to a 2-unit waist between x = 11 and 13 at y = 12, then
    // widens again to the bottom.
    glass.moveTo(6.5, 3);
    glass.lineTo(17.5, 3);
    glass.cubicTo(17.5, 8, 13, 10, 13, 12);
    glass.cubicTo(13, 14, 17.5, 16, 17.5, 21);
    glass.lineTo(6.5, 21);
    glass.cubicTo(6.5, 16, 11, 14, 11, 12);
    glass.cubicTo(11, 10, 6.5, 8, 6.5, 3);
    painter.setBrush(QColor(0xe6, 0xf1, 0xfb));
    painter.drawPath(glass);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kGold);
    QPainterPath sand;
    sand.moveTo(8, 20.5);
    sand.lineTo(16, 20.5);
    // The sand: a heap on the bottom of the glass, plus a flat ellipse left in the top bulb.
    sand.cubicTo(15, 17.5, 13, 17, 12, 16);
    sand.cubicTo(11, 17, 9, 17.5, 8, 20.5);
    painter.drawPath(sand);
    painter.drawEllipse(QPointF(12, 7.5), 3.5, 1.5);
}

void done(QPainter& painter)
{
    painter.setPen(inkPen(1.5));
    painter.setBrush(kGo);
    painter.drawEllipse(QRectF(2, 2, 20, 20));
    painter.setPen(inkPen(3, Qt::white));
    painter.drawLine(QPointF(7, 12.5), QPointF(10.5, 16));
    painter.drawLine(QPointF(10.5, 16), QPointF(17, 8));
}

void monitorWithWaves(QPainter& painter)
{
    painter.setPen(inkPen(1.5));
    painter.setBrush(QColor(0x1f, 0x3a, 0x5c));
    painter.drawRoundedRect(QRectF(2, 8, 14, 10), 1.5, 1.5);
    painter.drawLine(QPointF(9, 18), QPointF(9, 21));
    painter.drawLine(QPointF(5.5, 21.5), QPointF(12.5, 21.5));
    painter.setBrush(Qt::NoBrush);
    painter.setPen(inkPen(1.5, kSky));
    for (int ring = 0; ring < 3; ++ring) {
        const qreal radius = 3 + ring * 3;
        // Qt angles are in sixteenths of a degree, so 90 * 16 is a quarter circle from 3 o'clock
        // to 12; radii 3, 6 and 9 around (16, 7) spread the waves up and right of the screen.
        painter.drawArc(QRectF(16 - radius, 7 - radius, 2 * radius, 2 * radius), 0, 90 * 16);
    }
}

void key(QPainter& painter)
{
    painter.setPen(inkPen(1.5));
    painter.setBrush(kGold);
    painter.drawEllipse(QRectF(2.5, 7, 9, 9));
    painter.setBrush(Qt::white);
    painter.drawEllipse(QPointF(7, 11.5), 1.6, 1.6);
    painter.setPen(inkPen(2.4));
    painter.drawLine(QPointF(11.5, 11.5), QPointF(21.5, 11.5));
    // Two teeth hang from the shaft, the outer one 1 unit shorter.
    painter.drawLine(QPointF(18, 11.5), QPointF(18, 15.5));
    painter.drawLine(QPointF(21, 11.5), QPointF(21, 14.5));
}

void die(QPainter& painter)
{
    painter.setPen(inkPen(1.5));
    painter.setBrush(Qt::white);
    painter.drawRoundedRect(QRectF(3, 3, 18, 18), 4, 4);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kInk);
    for (QPointF pip : {QPointF(8, 8), QPointF(16, 8), QPointF(12, 12), QPointF(8, 16), QPointF(16, 16)})
        painter.drawEllipse(pip, 1.6, 1.6);
}

void upload(QPainter& painter)
{
    painter.setPen(inkPen(1.5));
    painter.setBrush(kPaper);
    painter.drawRect(QRectF(4, 5, 12, 16));
    for (int line = 0; line < 4; ++line)
        painter.drawLine(QPointF(6.5, 9 + line * 3), QPointF(13.5, 9 + line * 3));
    painter.setPen(inkPen(2.4, kGo));
    painter.drawLine(QPointF(19, 20), QPointF(19, 5));
    painter.drawLine(QPointF(19, 4), QPointF(15.5, 8));
    painter.drawLine(QPointF(19, 4), QPointF(22.5, 8));
}

void magnifier(QPainter& painter)
{
    painter.setPen(inkPen(2));
    painter.setBrush(QColor(0xd8, 0xe9, 0xfb));
    painter.drawEllipse(QRectF(3, 3, 12, 12));
    painter.setPen(inkPen(3.2));
    painter.drawLine(QPointF(14, 14), QPointF(21, 21));
}

bool paintProgressPicture(QPainter& painter, int id)
{
    // Valid offsets are 0 to 8; a negative or larger offset falls to default and returns false.
    switch (id - BitmapId::FirstProgressPicture) {
    case 0: hourglass(painter); return true;
    case 1: done(painter); return true;
    case 2: monitorWithWaves(painter); return true;
    case 3: key(painter); return true;
    case 4: die(painter); return true;
    case 5: upload(painter); return true;
    // Offsets 6 and 8 borrow the tool bar's Connect and JoinChannel drawings, which use the same
    // 24-unit grid.
    case 6: return paintToolBarPicture(painter, BitmapId::Connect);
    case 7: magnifier(painter); return true;
    case 8: return paintToolBarPicture(painter, BitmapId::JoinChannel);
    default: return false;
    }
}

}  // namespace

QPixmap progressPicture(int id)
{
    QPixmap pixmap = blank(kProgressPictureSize, kProgressPictureSize);
    QPainter painter(&pixmap);
    prepare(painter, pixmap, kUnits);
    // When no drawing matched, a null pixmap is returned instead of the blank one.
    if (!paintProgressPicture(painter, id))
        return {};
    return pixmap;
}

}  // namespace tavlo

/*
 * Draws the tool bar's pictures on a 24-unit grid: paintToolBarPicture() maps an id to one drawing
 * function, and toolBarPicture() renders it onto a transparent 24-pixel pixmap, so one unit is one
 * pixel. The drawings are built from shared parts (arrows, a plug, a door, a hash mark, a person,
 * a speech bubble) and the host pictures use the game emblems. paintToolBarPicture() is also
 * called with other callers' painters, so it hands their painter state back unchanged.
 */
#include "gui/images/ToolBarPictures.h"

#include "gui/images/BitmapIds.h"
#include "gui/images/GameEmblems.h"
#include "gui/images/PictureKit.h"

#include <QPainterPath>

#include <cmath>
#include <numbers>

namespace tavlo {
namespace {

using namespace picture;

void arrow(QPainter& painter, QPointF from, QPointF to, const QColor& colour)
{
    painter.save();
    painter.setPen(inkPen(2.4, colour));
    painter.drawLine(from, to);
    // The head's two strokes leave the tip at ±0.6 radians from the shaft, 4.5 units long. From
    // (2, 12) to (10.5, 12) the angle is 0 and they end near (6.79, 9.46) and (6.79, 14.54).
    const qreal angle = std::atan2(to.y() - from.y(), to.x() - from.x());
    const qreal spread = 0.6;
    const qreal length = 4.5;
    for (qreal side : {-spread, spread})
        painter.drawLine(to, to - QPointF(std::cos(angle + side) * length, std::sin(angle + side) * length));
    painter.restore();
}

void plug(QPainter& painter, qreal gap, const QColor& joint)
{
    painter.setPen(inkPen(2));
    painter.drawLine(QPointF(1.5, 12), QPointF(6, 12));
    painter.drawLine(QPointF(18 + gap / 2, 12), QPointF(22.5, 12));
    painter.setBrush(QColor(0xdd, 0xe3, 0xea));
    painter.setPen(inkPen(1.5));
    // The gap moves each half out by gap / 2: with 0 the left body spans x 6 to 11 and its prongs
    // reach 13.5, just inside the right body at 13; with 6 it spans 3 to 8, the prongs end at 10.5
    // and the right body starts at 16.
    const qreal left = 6 - gap / 2;
    painter.drawRoundedRect(QRectF(left, 7, 5, 10), 1.5, 1.5);
    painter.drawLine(QPointF(left + 5, 9.5), QPointF(left + 7.5, 9.5));
    painter.drawLine(QPointF(left + 5, 14.5), QPointF(left + 7.5, 14.5));
    painter.drawRoundedRect(QRectF(13 + gap / 2, 6.5, 5, 11), 1.5, 1.5);
    painter.setPen(Qt::NoPen);
    painter.setBrush(joint);
    // Only this dot's colour and the gap tell connect and disconnect apart.
    painter.drawEllipse(QPointF(12, 3.5), 2, 2);
}

void connectPicture(QPainter& painter)
{
    plug(painter, 0, kGo);
}

void disconnectPicture(QPainter& painter)
{
    // A red cross under the gap between the halves.
    plug(painter, 6, kStop);
    painter.setPen(inkPen(1.5, kStop));
    painter.drawLine(QPointF(10.5, 18), QPointF(13.5, 22));
    painter.drawLine(QPointF(13.5, 18), QPointF(10.5, 22));
}

void helpPicture(QPainter& painter)
{
    painter.setPen(inkPen(1.5));
    painter.setBrush(kSky);
    painter.drawEllipse(QRectF(2, 2, 20, 20));
    QFont font;
    font.setPixelSize(15);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(QRectF(2, 2, 20, 20), Qt::AlignCenter, QStringLiteral("?"));
}

void door(QPainter& painter)
{
    painter.setPen(inkPen(1.5));
    painter.setBrush(QColor(0xc8, 0x9b, 0x6a));
    painter.drawRect(QRectF(12, 3, 9, 18));
    painter.setBrush(kInk);
    painter.drawEllipse(QPointF(14.5, 12.5), 0.8, 0.8);
}

void joinPicture(QPainter& painter)
{
    door(painter);
    arrow(painter, QPointF(2, 12), QPointF(10.5, 12), kGo);
}

void leavePicture(QPainter& painter)
{
    door(painter);
    arrow(painter, QPointF(10, 12), QPointF(2, 12), kStop);
}

void hashMark(QPainter& painter, QPointF at, qreal size, const QColor& colour)
{
    painter.save();
    painter.setPen(inkPen(size / 5, colour));
    const qreal third = size / 3;
    // The upright strokes lean: their bottom ends sit at 0.7 and 0.85 of their top x offsets.
    painter.drawLine(at + QPointF(third, 0), at + QPointF(third * 0.7, size));
    painter.drawLine(at + QPointF(2 * third, 0), at + QPointF(2 * third * 0.85, size));
    painter.drawLine(at + QPointF(0, third), at + QPointF(size, third));
    painter.drawLine(at + QPointF(0, 2 * third), at + QPointF(size, 2 * third));
    painter.restore();
}

void listChannelsPicture(QPainter& painter)
{
    painter.setPen(inkPen(1.2));
    painter.setBrush(kPaper);
    painter.drawRoundedRect(QRectF(2, 2, 20, 20), 2, 2);
    for (int row = 0; row < 3; ++row) {
        // Rows at y = 5, 10.5 and 16, each a small blue hash with a line of text.
        const qreal y = 5 + row * 5.5;
        hashMark(painter, QPointF(4.5, y), 4, kSky);
        painter.setPen(inkPen(1.6));
        painter.drawLine(QPointF(10.5, y + 2), QPointF(19, y + 2));
    }
}

void person(QPainter& painter, QPointF centre, qreal scale, const QColor& colour)
{
    painter.save();
    painter.setPen(inkPen(1.2));
    painter.setBrush(colour);
    QPainterPath body;
    // Shoulders curve from (-5, 9) up over control points at y = 2 to (5, 9) and close along the
    // bottom; the head sits at (0, -1), all scaled about centre.
    body.moveTo(centre + QPointF(-5, 9) * scale);
    body.cubicTo(centre + QPointF(-5, 2) * scale, centre + QPointF(5, 2) * scale, centre + QPointF(5, 9) * scale);
    body.closeSubpath();
    painter.drawPath(body);
    painter.drawEllipse(centre + QPointF(0, -1) * scale, 3.2 * scale, 3.2 * scale);
    painter.restore();
}

void listUsersPicture(QPainter& painter)
{
    // The smaller back figure is drawn first so the front one overlaps it.
    person(painter, QPointF(15.5, 9), 1.0, QColor(0x9c, 0xb8, 0xd9));
    person(painter, QPointF(8.5, 11.5), 1.1, QColor(0x6a, 0x9a, 0xd4));
}

void bubble(QPainter& painter)
{
    painter.setPen(inkPen(1.5));
    painter.setBrush(kPaper);
    painter.drawPath(speechBubble(QRectF(2, 3, 20, 14), 4, {{7, 16}, {5, 22}, {12, 16.5}}));
}

void actionPicture(QPainter& painter)
{
    bubble(painter);
    QPainterPath star;
    const QPointF centre(12, 10);
    // Ten vertices alternate radius 5.2 and 2.2 every 36° from straight up, making a five-pointed
    // star.
    for (int i = 0; i < 10; ++i) {
        const qreal radius = i % 2 == 0 ? 5.2 : 2.2;
        const qreal angle = -std::numbers::pi / 2 + i * std::numbers::pi / 5;
        const QPointF point = centre + QPointF(std::cos(angle), std::sin(angle)) * radius;
        if (i == 0)
            star.moveTo(point);
        else
            star.lineTo(point);
    }
    star.closeSubpath();
    painter.setPen(inkPen(1, QColor(0xb3, 0x6b, 0x12)));
    painter.setBrush(QColor(0xf5, 0x9e, 0x2b));
    painter.drawPath(star);
}

void preferencesPicture(QPainter& painter)
{
    QPainterPath gear;
    const QPointF centre(12, 12);
    constexpr int kTeeth = 8;
    for (int i = 0; i < kTeeth * 4; ++i) {
        const qreal angle = i * 2 * std::numbers::pi / (kTeeth * 4);
        // Thirty-two vertices 11.25° apart; of each four, the first two sit at radius 10 and the
        // other two at 7.5, giving eight flat-topped teeth.
        const qreal radius = (i % 4 == 0 || i % 4 == 1) ? 10 : 7.5;
        const QPointF point = centre + QPointF(std::cos(angle), std::sin(angle)) * radius;
        if (i == 0)
            gear.moveTo(point);
        else
            gear.lineTo(point);
    }
    gear.closeSubpath();
    QPainterPath hole;
    hole.addEllipse(centre, 3, 3);
    painter.setPen(inkPen(1.2));
    painter.setBrush(QColor(0x8a, 0x98, 0xa8));
    // Subtracting the hole leaves the centre transparent rather than painting over it.
    painter.drawPath(gear.subtracted(hole));
}

void sendAddressPicture(QPainter& painter)
{
    painter.setPen(inkPen(1.5));
    painter.setBrush(QColor(0x1f, 0x3a, 0x5c));
    painter.drawRoundedRect(QRectF(2, 4, 16, 12), 1.5, 1.5);
    painter.drawLine(QPointF(10, 16), QPointF(10, 19.5));
    painter.drawLine(QPointF(6, 20), QPointF(14, 20));
    QFont font;
    font.setPixelSize(8);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(QColor(0x9f, 0xe8, 0xa8));
    painter.drawText(QRectF(2, 4, 16, 12), Qt::AlignCenter, QStringLiteral("IP"));
    arrow(painter, QPointF(15, 13), QPointF(22, 3), kGo);
}

void createChannelPicture(QPainter& painter)
{
    hashMark(painter, QPointF(2.5, 2.5), 15, kInk);
    plusBadge(painter, kGo);
}

void squelchPicture(QPainter& painter)
{
    bubble(painter);
    painter.setPen(inkPen(1.6));
    for (int line = 0; line < 2; ++line)
        painter.drawLine(QPointF(6, 8 + line * 4), QPointF(18, 8 + line * 4));
    painter.setPen(inkPen(2, kStop));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(QRectF(13, 11, 10, 10));
    // A red ring and diagonal bar over the bubble's lower right.
    painter.drawLine(QPointF(14.7, 19.3), QPointF(21.3, 12.7));
}

void kickPicture(QPainter& painter)
{
    person(painter, QPointF(8, 9.5), 1.25, QColor(0x9c, 0xb8, 0xd9));
    arrow(painter, QPointF(13, 16), QPointF(22.5, 16), kStop);
}

void hostPicture(QPainter& painter, Emblem emblem)
{
    painter.save();
    // Scaling about the origin shrinks the emblem towards the top left, leaving room at the bottom
    // right for the badge, drawn at full size after restore().
    painter.scale(0.85, 0.85);
    drawEmblem(painter, emblem);
    painter.restore();
    plusBadge(painter, kGo);
}

}  // namespace

bool paintToolBarPicture(QPainter& painter, int id)
{
    // The save()/restore() pair returns the caller's pen, brush and transform as they were,
    // whichever case ran.
    painter.save();
    bool known = true;
    switch (id) {
    case BitmapId::Connect: connectPicture(painter); break;
    case BitmapId::Action: actionPicture(painter); break;
    case BitmapId::Disconnect: disconnectPicture(painter); break;
    case BitmapId::HelpContents: helpPicture(painter); break;
    case BitmapId::JoinChannel: joinPicture(painter); break;
    case BitmapId::LeaveChannel: leavePicture(painter); break;
    case BitmapId::ListChannels: listChannelsPicture(painter); break;
    case BitmapId::ListUsers: listUsersPicture(painter); break;
    case BitmapId::Preferences: preferencesPicture(painter); break;
    case BitmapId::SendAddress: sendAddressPicture(painter); break;
    case BitmapId::CreateChannel: createChannelPicture(painter); break;
    case BitmapId::Squelch: squelchPicture(painter); break;
    case BitmapId::Kick: kickPicture(painter); break;
    case BitmapId::HostIronvale: hostPicture(painter, Emblem::Ironvale); break;
    case BitmapId::HostDuskfall: hostPicture(painter, Emblem::Duskfall); break;
    case BitmapId::HostLarkspur: hostPicture(painter, Emblem::Larkspur); break;
    default: known = false;
    }
    painter.restore();
    return known;
}

QPixmap toolBarPicture(int id)
{
    QPixmap pixmap = blank(kToolBarPictureSize, kToolBarPictureSize);
    QPainter painter(&pixmap);
    // Units equal to the pixel size make the scale 1.
    prepare(painter, pixmap, kToolBarPictureSize);
    if (!paintToolBarPicture(painter, id))
        return {};
    return pixmap;
}

}  // namespace tavlo

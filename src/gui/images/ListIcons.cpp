/*
 * Draws the small pictures of the user and channel lists: numbered tokens and their button forms,
 * side markers, rule check boxes, the default user picture and the channel emblems. listIcon
 * chooses the pixmap size from the id, sets up a painter on a 24-unit square through prepare, and
 * lets paintListIcon draw. When paintListIcon has no picture for the id it returns false, and
 * listIcon hands back a null pixmap so that BitmapStore tries the next family.
 */
#include "gui/images/ListIcons.h"

#include "chatui/ChannelCategories.h"
#include "chatui/UserEntry.h"
#include "gui/images/BitmapIds.h"
#include "gui/images/GameEmblems.h"
#include "gui/images/PictureKit.h"
#include "update/ProductRecord.h"

#include <QPainterPath>

#include <array>

namespace tavlo {
namespace {

using namespace picture;

// Drawn in the 24-unit square of the larger pictures and scaled down to the row.
constexpr qreal kUnits = 24;

// The index is the token number 0 to 9. Tokens and token buttons share these colours.
const std::array<QColor, BitmapId::TokenCount> kTokenColours{
    QColor(0xd6, 0x3a, 0x3a), QColor(0x36, 0x6e, 0xd8), QColor(0x3a, 0xa8, 0x4e), QColor(0xf0, 0xc8, 0x2a),
    QColor(0x8e, 0x4f, 0xc7), QColor(0xf0, 0x82, 0x2a), QColor(0x2a, 0xb8, 0xc4), QColor(0xe8, 0x7a, 0xb8),
    QColor(0x8a, 0x5a, 0x32), QColor(0xee, 0xee, 0xee)};

void user(QPainter& painter)
{
    painter.setPen(inkPen(1.6));
    painter.setBrush(QColor(0x8f, 0xae, 0xd3));
    QPainterPath body;
    body.moveTo(4, 23);
    body.cubicTo(4, 13, 20, 13, 20, 23);
    body.closeSubpath();
    painter.drawPath(body);
    painter.setBrush(QColor(0xf1, 0xd2, 0xb3));
    painter.drawEllipse(QPointF(12, 8), 5, 5);
}

void shieldSide(QPainter& painter, const QColor& colour)
{
    painter.setPen(inkPen(1.6));
    painter.setBrush(colour);
    painter.drawPath(shieldPath());
    painter.setPen(inkPen(2, Qt::white));
    painter.drawLine(QPointF(12, 6), QPointF(12, 18));
}

void pennant(QPainter& painter, const QColor& upper, const QColor& lower)
{
    painter.setPen(inkPen(2));
    painter.drawLine(QPointF(4, 2), QPointF(4, 23));
    painter.setPen(Qt::NoPen);
    painter.setBrush(upper);
    painter.drawRect(QRectF(5, 3, 16, 6));
    painter.setBrush(lower);
    painter.drawRect(QRectF(5, 9, 16, 6));
    painter.setPen(inkPen(1.2));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(5, 3, 16, 12));
}

void ruleBox(QPainter& painter, bool set)
{
    painter.setPen(inkPen(1.6));
    painter.setBrush(Qt::white);
    painter.drawRoundedRect(QRectF(3, 3, 18, 18), 2.5, 2.5);
    if (!set)
        return;
    painter.setPen(inkPen(3, kGo));
    painter.drawLine(QPointF(7, 12.5), QPointF(10.5, 16.5));
    painter.drawLine(QPointF(10.5, 16.5), QPointF(17.5, 7.5));
}

void token(QPainter& painter, int number, const QColor& colour, const QColor& figure)
{
    painter.setPen(inkPen(1.6));
    painter.setBrush(colour);
    painter.drawEllipse(QRectF(2, 2, 20, 20));
    // The inner ring uses the token's colour darkened by a factor of 1.4, so it shows on any of
    // the colours.
    painter.setPen(inkPen(1, colour.darker(140)));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(QRectF(5, 5, 14, 14));
    // A negative number draws the blank disc of the disabled button.
    if (number < 0)
        return;
    QFont font;
    font.setPixelSize(13);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(figure);
    painter.drawText(QRectF(2, 2, 20, 20), Qt::AlignCenter, QString::number(number));
}

QColor figureOn(const QColor& colour)
{
    // Light colours get the ink figure and dark ones get white. For example, the grey 0xee has a
    // lightness of 238, above 150, so it takes ink.
    return colour.lightness() > 150 ? kInk : Qt::white;
}

bool paintListIcon(QPainter& painter, int id)
{
    // Ids 346 to 355 are tokens 0 to 9; for example, 349 draws token 3.
    if (id >= BitmapId::FirstToken && id < BitmapId::FirstToken + BitmapId::TokenCount) {
        const QColor& colour = kTokenColours[static_cast<std::size_t>(id - BitmapId::FirstToken)];
        token(painter, id - BitmapId::FirstToken, colour, figureOn(colour));
        return true;
    }
    // Buttons 356 to 365 are drawn just like the tokens. They differ only in size, which sizeOf
    // chooses.
    if (id >= BitmapId::FirstTokenButton && id < BitmapId::FirstTokenButton + BitmapId::TokenCount) {
        const QColor& colour = kTokenColours[static_cast<std::size_t>(id - BitmapId::FirstTokenButton)];
        token(painter, id - BitmapId::FirstTokenButton, colour, figureOn(colour));
        return true;
    }
    switch (id) {
    case kDefaultUserBitmap: user(painter); return true;
    case BitmapId::IronvaleSideA: shieldSide(painter, QColor(0xc0, 0x39, 0x2b)); return true;
    case BitmapId::IronvaleSideB: shieldSide(painter, QColor(0x2c, 0x5f, 0xa8)); return true;
    case BitmapId::DuskfallSideWest: pennant(painter, QColor(0xc8, 0x2e, 0x2e), Qt::white); return true;
    case BitmapId::DuskfallSideEast: pennant(painter, QColor(0x2f, 0x6f, 0xd6), QColor(0xf5, 0xd0, 0x2a)); return true;
    case BitmapId::RuleSet: ruleBox(painter, true); return true;
    case BitmapId::RuleClear: ruleBox(painter, false); return true;
    case BitmapId::TokenButtonDisabled: token(painter, -1, QColor(0xc4, 0xc4, 0xc4), kInk); return true;
    default: break;
    }
    // Channel pictures are matched against the id channelBitmap gives for each product. An id that
    // matches none of them is not a list picture.
    if (id == channelBitmap(ProductSku::Ironvale))
        drawEmblem(painter, Emblem::Ironvale);
    else if (id == channelBitmap(ProductSku::Duskfall))
        drawEmblem(painter, Emblem::Duskfall);
    else if (id == channelBitmap(ProductSku::Larkspur))
        drawEmblem(painter, Emblem::Larkspur);
    else if (id == channelBitmap(ProductSku::Tavlo))
        drawEmblem(painter, Emblem::Chat);
    else
        return false;
    return true;
}

int sizeOf(int id)
{
    // The range runs to 366 inclusive, so the disabled button gets the button size along with the
    // ten token buttons.
    const bool button = id >= BitmapId::FirstTokenButton && id <= BitmapId::TokenButtonDisabled;
    return button ? kTokenButtonSize : kListIconSize;
}

}  // namespace

QPixmap listIcon(int id)
{
    const int size = sizeOf(id);
    // The pixmap is prepared before the id is known to be a list picture. For an unknown id that
    // work is thrown away and a null pixmap is returned.
    QPixmap pixmap = blank(size, size);
    QPainter painter(&pixmap);
    prepare(painter, pixmap, kUnits);
    if (!paintListIcon(painter, id))
        return {};
    return pixmap;
}

}  // namespace tavlo

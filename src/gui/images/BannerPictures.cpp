/*
 * Paints the advertisement banners on demand from a fixed table of designs, one per banner id.
 * Each banner is a 468 × 60 pixmap. It holds a diagonal gradient between the design's two colours,
 * a light band that fades out by half height, and a white rounded tile with the design's emblem.
 * Over these come a title with a drop shadow, one line of text and a pale frame. Nothing is cached
 * here; BitmapStore keeps what it gets.
 */
#include "gui/images/BannerPictures.h"

#include "gui/images/BitmapIds.h"
#include "gui/images/GameEmblems.h"
#include "gui/images/PictureKit.h"

#include <QLinearGradient>

#include <array>

namespace tavlo {
namespace {

constexpr int kWidth = 468;
constexpr int kHeight = 60;

struct BannerDesign {
    Emblem emblem;
    QColor from;
    QColor to;
    const char* title;
    const char* line;
};

const std::array<BannerDesign, BitmapId::BannerCount>& designs()
{
    // The order must follow the ids: the entry at index i is banner FirstBanner + i. The table is
    // built on the first call.
    static const std::array<BannerDesign, BitmapId::BannerCount> banners{{
        {Emblem::Chat, QColor(0x1d, 0x4e, 0x89), QColor(0x3b, 0x9c, 0xd6), "TAVLO",
         "Chat, meet your rivals and start a game in one place"},
        {Emblem::Ironvale, QColor(0x2e, 0x3a, 0x48), QColor(0x7d, 0x8e, 0xa3), "IRONVALE",
         "Hold the frontier. Host a game from the tool bar!"},
        {Emblem::Duskfall, QColor(0x3b, 0x21, 0x6b), QColor(0xe0, 0x70, 0x3c), "DUSKFALL",
         "The war begins at sundown. Join a Duskfall channel"},
        {Emblem::Larkspur, QColor(0x2f, 0x6b, 0x2a), QColor(0x9c, 0xd0, 0x6a), "LARKSPUR",
         "The board game for up to six. Find a table tonight"},
    }};
    return banners;
}

}  // namespace

QSize bannerPictureSize()
{
    return {kWidth, kHeight};
}

QPixmap bannerPicture(int id)
{
    // For example, id 340 gives index 0 and 343 gives index 3. Id 344 gives index 4, which is
    // rejected, and BitmapStore reads the null pixmap as "not a banner".
    const int index = id - BitmapId::FirstBanner;
    if (index < 0 || index >= BitmapId::BannerCount)
        return {};
    const BannerDesign& design = designs()[static_cast<std::size_t>(index)];
    QPixmap pixmap(kWidth, kHeight);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    QLinearGradient ground(0, 0, kWidth, kHeight);
    ground.setColorAt(0, design.from);
    ground.setColorAt(1, design.to);
    // The pixmap starts uninitialised; this fill covers every pixel.
    painter.fillRect(pixmap.rect(), ground);
    // A soft band of light gives the flat gradient some depth.
    QLinearGradient shine(0, 0, 0, kHeight);
    shine.setColorAt(0, QColor(255, 255, 255, 70));
    // The white goes from 70 alpha at the top to none at half height and stays clear below.
    shine.setColorAt(0.5, QColor(255, 255, 255, 0));
    painter.fillRect(pixmap.rect(), shine);

    painter.save();
    painter.setBrush(QColor(255, 255, 255, 230));
    painter.setPen(Qt::NoPen);
    painter.drawRoundedRect(QRectF(8, 6, 48, 48), 8, 8);
    // The 24-unit emblem is scaled to 40 pixels and placed at (12, 10). This leaves a 4-pixel
    // margin inside the 48-pixel tile at (8, 6), since 12 + 40 = 52 = 56 − 4.
    painter.translate(12, 10);
    painter.scale(40.0 / 24, 40.0 / 24);
    drawEmblem(painter, design.emblem);
    painter.restore();

    QFont title;
    title.setPixelSize(24);
    title.setBold(true);
    title.setLetterSpacing(QFont::AbsoluteSpacing, 2);
    painter.setFont(title);
    // The shadow is drawn one pixel right and down in translucent black, and the white title goes
    // over it.
    painter.setPen(QColor(0, 0, 0, 90));
    painter.drawText(QRectF(71, 5, 390, 28), Qt::AlignLeft | Qt::AlignVCenter, QString::fromLatin1(design.title));
    painter.setPen(Qt::white);
    painter.drawText(QRectF(70, 4, 390, 28), Qt::AlignLeft | Qt::AlignVCenter, QString::fromLatin1(design.title));
    QFont line;
    line.setPixelSize(13);
    painter.setFont(line);
    painter.drawText(QRectF(70, 32, 390, 22), Qt::AlignLeft | Qt::AlignVCenter, QString::fromLatin1(design.line));
    // A 2-pixel pen is centred on the path, so a rectangle inset by 1 puts the whole stroke inside
    // the pixmap.
    painter.setPen(picture::inkPen(2, QColor(255, 255, 255, 160)));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(1, 1, kWidth - 2, kHeight - 2));
    return pixmap;
}

}  // namespace tavlo

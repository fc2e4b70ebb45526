/*
 * Paints the nickname dialog's map onto a fixed-size pixmap, back to front: a radial sea, a faint
 * dashed grid, five islands, dotted routes with town dots, then a compass and a frame. Each
 * coastline comes from island(), which jitters points around an ellipse with a seeded Wobble, so
 * fixed seeds give the same shapes on every run.
 */
#include "gui/images/MapPicture.h"

#include "gui/images/PictureKit.h"

#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>
#include <cstdint>
#include <numbers>

namespace tavlo {
namespace {

using namespace picture;

constexpr int kWidth = 420;
constexpr int kHeight = 340;

// A fixed little generator, so the coastlines are the same on every machine and every run.
class Wobble {
public:
    explicit Wobble(std::uint32_t seed) : state_(seed) {}
    double next()
    {
        // Unsigned arithmetic wraps modulo 2^32, so the state stays defined however many values
        // are drawn.
        state_ = state_ * 1664525u + 1013904223u;
        // The top 24 of the 32 bits, divided by 2^24, give a value in [0, 1).
        return static_cast<double>(state_ >> 8) / static_cast<double>(1u << 24);
    }

private:
    std::uint32_t state_;
};

QPainterPath island(QPointF centre, qreal radiusX, qreal radiusY, std::uint32_t seed)
{
    Wobble wobble(seed);
    constexpr int kPoints = 28;
    QPainterPath path;
    std::array<QPointF, kPoints> points;
    for (int i = 0; i < kPoints; ++i) {
        const double angle = 2 * std::numbers::pi * i / kPoints;
        // Each point lies at 0.75 to just under 1.10 of the ellipse's radius along its angle.
        const double scale = 0.75 + 0.35 * wobble.next();
        points[static_cast<std::size_t>(i)] =
            centre + QPointF(std::cos(angle) * radiusX * scale, std::sin(angle) * radiusY * scale);
    }
    // Through the midpoints, with the points as control points: a smooth closed coast.
    auto mid = [&](int i) { return (points[static_cast<std::size_t>(i % kPoints)] + points[static_cast<std::size_t>((i + 1) % kPoints)]) / 2; };
    path.moveTo(mid(0));
    // Each curve ends at the midpoint after its control point; at i = kPoints both indices wrap,
    // so the last curve ends at mid(0), where the path began.
    for (int i = 1; i <= kPoints; ++i)
        path.quadTo(points[static_cast<std::size_t>(i % kPoints)], mid(i));
    path.closeSubpath();
    return path;
}

void compass(QPainter& painter, QPointF centre, qreal size)
{
    painter.save();
    painter.translate(centre);
    painter.setPen(inkPen(1, kInk));
    // Only the first triangle, pointing up before any rotation, is filled red, so it marks north;
    // four 90° turns bring the rotation back, and restore() undoes the translation.
    for (int quarter = 0; quarter < 4; ++quarter) {
        QPainterPath point;
        point.moveTo(0, -size);
        point.lineTo(size * 0.22, 0);
        point.lineTo(-size * 0.22, 0);
        point.closeSubpath();
        painter.setBrush(quarter == 0 ? kStop : kPaper);
        painter.drawPath(point);
        painter.rotate(90);
    }
    QFont font;
    font.setPixelSize(11);
    font.setBold(true);
    painter.setFont(font);
    // The letter's box ends 2 pixels above the north tip at -size.
    painter.drawText(QRectF(-8, -size - 16, 16, 14), Qt::AlignCenter, QStringLiteral("N"));
    painter.restore();
}

}  // namespace

QPixmap mapPicture()
{
    QPixmap pixmap(kWidth, kHeight);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // Radius 0.7 × width (294 pixels), light at the centre and darker towards the corners.
    QRadialGradient sea(kWidth / 2.0, kHeight / 2.0, kWidth * 0.7);
    sea.setColorAt(0, QColor(0x8c, 0xc8, 0xe8));
    sea.setColorAt(1, QColor(0x3c, 0x7d, 0xb0));
    painter.fillRect(pixmap.rect(), sea);

    painter.setPen(QPen(QColor(255, 255, 255, 60), 1, Qt::DashLine));
    // Lines at x = 35, 105, …, 385 and y = 30, 100, …, 310.
    for (int x = 35; x < kWidth; x += 70)
        painter.drawLine(x, 0, x, kHeight);
    for (int y = 30; y < kHeight; y += 70)
        painter.drawLine(0, y, kWidth, y);

    const struct {
        QPointF centre;
        qreal rx, ry;
        std::uint32_t seed;
        QColor land;
    } lands[] = {
        {{120, 120}, 95, 70, 7u, QColor(0x9c, 0xc0, 0x6b)},
        {{300, 95}, 70, 50, 19u, QColor(0xc9, 0xb2, 0x72)},
        {{270, 245}, 105, 60, 31u, QColor(0x8d, 0xb8, 0x5e)},
        {{80, 275}, 40, 30, 43u, QColor(0xb5, 0xc4, 0x78)},
        {{385, 190}, 22, 30, 57u, QColor(0xc9, 0xb2, 0x72)},
    };
    for (const auto& land : lands) {
        const QPainterPath coast = island(land.centre, land.rx, land.ry, land.seed);
        // A wide translucent white stroke first; the fill drawn over it hides its inner half,
        // leaving a 3-pixel surf line outside the coast.
        painter.setPen(QPen(QColor(255, 255, 255, 120), 6));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(coast);
        painter.setPen(inkPen(1.5, land.land.darker(160)));
        painter.setBrush(land.land);
        painter.drawPath(coast);
    }

    const QPointF towns[] = {{95, 100}, {150, 140}, {300, 90}, {240, 240}, {310, 260}, {80, 275}};
    // Routes go down before the town dots, so each dot covers the ends of its lines.
    painter.setPen(QPen(QColor(0x7a, 0x3e, 0x1c), 1.5, Qt::DotLine));
    painter.drawLine(towns[0], towns[1]);
    painter.drawLine(towns[3], towns[4]);
    painter.drawLine(towns[1], towns[3]);
    painter.setPen(inkPen(1.5, Qt::white));
    painter.setBrush(kStop);
    for (QPointF town : towns)
        painter.drawEllipse(town, 4.5, 4.5);

    compass(painter, QPointF(372, 60), 26);
    painter.setPen(inkPen(2, QColor(0x2b, 0x36, 0x45, 180)));
    painter.setBrush(Qt::NoBrush);
    // Inset by 1 pixel so the 2-pixel pen stays inside the picture.
    painter.drawRect(QRectF(1, 1, kWidth - 2, kHeight - 2));
    return pixmap;
}

}  // namespace tavlo

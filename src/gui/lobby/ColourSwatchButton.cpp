#include "gui/lobby/ColourSwatchButton.h"

#include "gui/display/CoreColours.h"

#include <QPainter>

namespace tavlo {
namespace {

constexpr int kSide = 20;
constexpr int kBevel = 3;

}  // namespace

ColourSwatchButton::ColourSwatchButton(const ColourButton& colours, QWidget* parent)
    : QAbstractButton(parent), face_(toQColor(colours.face)), shade_(toQColor(colours.shade))
{
    setFocusPolicy(Qt::TabFocus);
}

void ColourSwatchButton::setChosen(bool chosen)
{
    if (chosen_ == chosen)
        return;
    chosen_ = chosen;
    update();
}

QSize ColourSwatchButton::sizeHint() const { return {kSide, kSide}; }

void ColourSwatchButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect outer = rect().adjusted(0, 0, -1, -1);
    const bool sunk = chosen_ || isDown();
    // The bevel: the shade below and right of a raised face, above and left of a sunk one.
    painter.fillRect(rect(), shade_);
    const QRect face = sunk ? rect().adjusted(kBevel, kBevel, 0, 0) : rect().adjusted(0, 0, -kBevel, -kBevel);
    painter.fillRect(face, isEnabled() ? face_ : face_.lighter(130));
    painter.setBrush(Qt::NoBrush);
    if (chosen_) {
        // The chosen colour also carries a heavy frame, so it reads as chosen at a glance.
        painter.setPen(QPen(palette().color(QPalette::WindowText), 2));
        painter.drawRect(rect().adjusted(1, 1, -1, -1));
    } else {
        painter.setPen(shade_.darker(150));
        painter.drawRect(outer);
    }
    if (hasFocus()) {
        painter.setPen(QPen(palette().color(QPalette::WindowText), 1, Qt::DotLine));
        painter.drawRect(face.adjusted(2, 2, -3, -3));
    }
}

}  // namespace tavlo

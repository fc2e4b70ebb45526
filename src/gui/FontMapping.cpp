#include "gui/FontMapping.h"

#include "gui/display/ByteText.h"

#include <QFontInfo>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace tavlo {
namespace {

// Within what a font chooser offers; an extreme stored height must not reach the font engine.
constexpr int kLargestPixelSize = 200;

}  // namespace

QFont toQFont(const FontChoice& choice)
{
    QFont font(QString::fromStdString(choice.faceName));
    if (choice.height != 0) {
        const long pixels = std::labs(static_cast<long>(choice.height));
        font.setPixelSize(static_cast<int>(std::min<long>(pixels, kLargestPixelSize)));
    } else if (choice.pointSize > 0) {
        font.setPointSize(std::min(choice.pointSize, kLargestPixelSize));
    }
    // Both scales run from 100 (thin) to 900 (black); 0 means "don't care".
    const int weight = choice.weight <= 0 ? 400 : std::clamp(choice.weight, 1, 1000);
    font.setWeight(static_cast<QFont::Weight>(weight));
    font.setItalic(choice.italic);
    return font;
}

FontChoice fontChoiceOf(const QFont& font)
{
    const QFontInfo actual(font);
    FontChoice choice;
    choice.faceName = toByteText(font.family());
    choice.height = -(font.pixelSize() > 0 ? font.pixelSize() : actual.pixelSize());
    const double points = font.pointSizeF() > 0 ? font.pointSizeF() : actual.pointSizeF();
    choice.pointSize = static_cast<int>(std::trunc(points));
    // Qt 6 weights are on the same 100 (thin) to 900 (black) scale as the stored ones.
    choice.weight = font.weight();
    choice.italic = font.italic();
    return choice;
}

QFont chooserFont(const FontChoice& choice)
{
    // The chooser lists sizes in points; the height stands in only when the points are unknown.
    FontChoice sized = choice;
    if (sized.pointSize > 0)
        sized.height = 0;
    return toQFont(sized);
}

}  // namespace tavlo

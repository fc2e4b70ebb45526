#include "gui/display/QtFont.h"

#include <algorithm>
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

}  // namespace tavlo

#include "gui/dialogs/FontMapping.h"

#include "gui/display/ByteText.h"
#include "gui/display/QtFont.h"

#include <QFontInfo>

#include <cmath>

namespace tavlo {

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

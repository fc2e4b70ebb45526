/*
 * Moves the font between the preferences record and a FontChoice. recordFont() and
 * storeRecordFont() map the fields one to one. displayFont() turns the point number into a pixel
 * height, and chooseDisplayFont() wraps the UI chooser between those two mappings.
 */
#include "settings/DisplayFont.h"

#include <limits>

namespace tavlo {

FontChoice recordFont(const PreferencesRecord& record)
{
    // Any non-zero stored italic value counts as italic.
    return {record.fontName, record.fontHeight, record.fontPoint, record.fontWeight, record.fontItalic != 0};
}

void storeRecordFont(PreferencesRecord& record, const FontChoice& font)
{
    if (font.faceName.size() <= PreferencesRecord::kFontNameLimit)
        record.fontName = font.faceName;
    record.fontHeight = font.height;
    record.fontPoint = font.pointSize;
    record.fontWeight = font.weight;
    record.fontItalic = font.italic ? 1 : 0;
}

FontChoice displayFont(const PreferencesRecord& record)
{
    // The stored point size may be anything; its negation must not overflow.
    const int height = record.fontPoint == std::numeric_limits<std::int32_t>::min() ? std::numeric_limits<int>::max()
                                                                                     : -record.fontPoint;
    // A point value of 12 gives a height of -12; the minimum int32 value gives INT_MAX instead.
    return {record.fontName, height, record.fontPoint, record.fontWeight, record.fontItalic != 0};
}

bool chooseDisplayFont(PreferencesRecord& record, Ui& ui)
{
    FontChoice font = recordFont(record);
    if (!ui.chooseFont(font))
        return false;
    storeRecordFont(record, font);
    return true;
}

}  // namespace tavlo

#pragma once

#include "chatui/ColourSlots.h"

#include <QColor>

#include <cstdint>

namespace tavlo {

// The core's two ways of naming a colour, as Qt draws them.
inline QColor toQColor(const Rgb& colour) { return QColor(colour.red, colour.green, colour.blue); }
// 0x00BBGGRR, as list entries and lobby panels store colours.
inline QColor fromColourRef(std::uint32_t colour)
{
    return QColor(static_cast<int>(colour & 0xFF), static_cast<int>((colour >> 8) & 0xFF),
                  static_cast<int>((colour >> 16) & 0xFF));
}

}  // namespace tavlo

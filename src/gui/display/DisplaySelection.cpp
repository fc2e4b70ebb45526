/*
 * Holds an anchor and a cursor position. Positions compare by line serial and then by offset, so
 * first() and last() order them whichever way the mouse moved.
 */
#include "gui/display/DisplaySelection.h"

#include <algorithm>

namespace tavlo {

void DisplaySelection::extendTo(DisplayPosition at)
{
    // Without a start there is nothing to extend.
    if (anchor_)
        cursor_ = at;
}

DisplayPosition DisplaySelection::first() const
{
    return anchor_ ? std::min(*anchor_, cursor_) : DisplayPosition{};
}

DisplayPosition DisplaySelection::last() const
{
    return anchor_ ? std::max(*anchor_, cursor_) : DisplayPosition{};
}

bool DisplaySelection::rangeIn(std::uint64_t line, int& from, int& to) const
{
    if (empty())
        return false;
    const DisplayPosition begin = first();
    const DisplayPosition end = last();
    if (line < begin.line || line > end.line)
        return false;
    from = line == begin.line ? begin.offset : 0;
    to = line == end.line ? end.offset : -1;
    return to == -1 || to > from;
}

void DisplaySelection::linesRemovedBefore(std::uint64_t firstLine)
{
    if (!anchor_)
        return;
    // When the whole selection is gone it is cleared, not clamped.
    if (last().line < firstLine) {
        anchor_.reset();
        return;
    }
    const DisplayPosition kept{firstLine, 0};
    if (*anchor_ < kept)
        *anchor_ = kept;
    if (cursor_ < kept)
        cursor_ = kept;
}

}  // namespace tavlo

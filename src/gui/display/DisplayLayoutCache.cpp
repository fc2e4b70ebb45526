/*
 * Keeps one wrapped QTextLayout per display line, keyed by serial and built on first request at
 * the width and hanging indent set by setGeometry(). Each layout lives behind a unique_ptr, so
 * references handed out stay valid while later requests grow the map. Only setGeometry(), trim(),
 * dropBefore() and clear() destroy them.
 */
#include "gui/display/DisplayLayoutCache.h"

#include <QTextLine>
#include <QTextOption>

#include <algorithm>
#include <cmath>

namespace tavlo {

void DisplayLayoutCache::setGeometry(int width, int hangingIndent)
{
    // The same geometry keeps every layout; any change throws them all away, since each was
    // wrapped for the old width.
    if (width == width_ && hangingIndent == hangingIndent_)
        return;
    width_ = width;
    hangingIndent_ = hangingIndent;
    lines_.clear();
}

const LaidOutLine* DisplayLayoutCache::find(std::uint64_t serial) const
{
    auto found = lines_.find(serial);
    return found == lines_.end() ? nullptr : found->second.get();
}

const LaidOutLine& DisplayLayoutCache::layout(std::uint64_t serial, const QString& text, const QFont& font, bool indent)
{
    // operator[] makes an empty slot for a new serial. A filled slot is returned as it is, so text
    // or font passed for a serial already laid out is ignored.
    auto& slot = lines_[serial];
    if (slot)
        return *slot;
    slot = std::make_unique<LaidOutLine>();
    QTextLayout& layout = slot->layout;
    layout.setText(text);
    layout.setFont(font);
    layout.setCacheEnabled(true);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    // A window narrower than the indent still shows one character a line.
    const int indentWidth = std::min(hangingIndent_, std::max(width_ - 1, 0));
    qreal y = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // Continuation lines of an indented line start at the indent. Example: width 100 and
        // indent 33 give 100 pixels for the first line and 67 for the rest; width 20 cuts the
        // indent to 19, leaving 1.
        const qreal x = indent && line.lineNumber() > 0 ? indentWidth : 0;
        line.setLineWidth(std::max<qreal>(width_ - x, 1));
        line.setPosition(QPointF(x, y));
        y += line.height();
    }
    layout.endLayout();
    // At least 1, so every line takes room and callers summing heights always advance.
    slot->height = std::max(1, static_cast<int>(std::ceil(y)));
    return *slot;
}

void DisplayLayoutCache::trim(std::uint64_t first, std::uint64_t last)
{
    // Below the limit nothing is dropped, even lines far from the view.
    if (lines_.size() <= kKeptLines)
        return;
    std::erase_if(lines_, [&](const auto& line) { return line.first < first || line.first > last; });
}

void DisplayLayoutCache::dropBefore(std::uint64_t serial)
{
    std::erase_if(lines_, [&](const auto& line) { return line.first < serial; });
}

}  // namespace tavlo

/*
 * Holds the channel display's lines in a deque bounded by a capacity of at least one. Fonts are
 * kept once in a table that the lines index. An optional listener is told of each append, drop and
 * clear.
 */
#include "chatui/MessageDisplay.h"

#include <algorithm>

namespace tavlo {

MessageDisplay::MessageDisplay(std::size_t lineCapacity)
    : lineCapacity_(std::max<std::size_t>(lineCapacity, 1)), fonts_{defaultFont()}
{
}

FontChoice MessageDisplay::defaultFont()
{
    FontChoice font;
    font.faceName = "MS Serif";
    font.height = -16;
    font.weight = 400;
    return font;
}

void MessageDisplay::setFont(const FontChoice& font)
{
    auto known = std::find(fonts_.begin(), fonts_.end(), font);
    // The index is taken before any push_back, so a new font's index is the old table size, which
    // is exactly where it lands.
    currentFont_ = static_cast<std::uint32_t>(known - fonts_.begin());
    if (known == fonts_.end())
        fonts_.push_back(font);
}

void MessageDisplay::appendText(std::string_view text, bool indent)
{
    if (lines_.size() >= lineCapacity_) {
        // At least one line goes, so a tiny capacity still makes room.
        std::size_t dropped = std::max<std::size_t>(lines_.size() / 4, 1);
        lines_.erase(lines_.begin(), lines_.begin() + static_cast<std::ptrdiff_t>(dropped));
        if (listener_)
            listener_->oldestLinesRemoved(dropped);
    }
    lines_.push_back(DisplayLine{std::string(text), currentFont_, colour_, indent});
    ++displayedCount_;
    if (listener_)
        listener_->linesAppended(1);
}

void MessageDisplay::clear()
{
    lines_.clear();
    displayedCount_ = 0;
    if (listener_)
        listener_->cleared();
}

}  // namespace tavlo

/*
 * Keeps a slider's accepted position and its box text apart: typing changes only the text, accept
 * parses it and moves the position, and isValueText runs a throwaway box to apply the same rule to
 * received text.
 */
#include "lobby/ValueBox.h"

#include "platform/TextBounds.h"

#include <algorithm>

namespace tavlo {

ValueBox::ValueBox(std::size_t maxLength, SliderRange range, int value)
    : maxLength_(maxLength), range_(range), position_(value)
{
    moveTo(value);
}

void ValueBox::setRange(SliderRange range)
{
    range_ = range;
    // Only the position is clamped; the text stays until showPosition or moveTo rewrites it.
    position_ = std::clamp(position_, range_.minimum, range_.maximum);
}

void ValueBox::moveTo(int position)
{
    position_ = std::clamp(position, range_.minimum, range_.maximum);
    showPosition();
}

void ValueBox::showPosition()
{
    text_ = std::to_string(position_);
    acceptedText_ = text_;
}

void ValueBox::type(std::string_view text) { text_ = boundedText(text, maxLength_); }

bool ValueBox::accept()
{
    // The box holds at most a few characters, so the digits cannot overflow.
    int value = 0;
    for (const char c : text_) {
        if (c < '0' || c > '9') {
            text_ = acceptedText_;
            return false;
        }
        value = value * 10 + (c - '0');
    }
    if (value < range_.minimum || value > range_.maximum) {
        text_ = acceptedText_;
        return false;
    }
    position_ = value;
    // Empty text reads 0 and, if in range, is then shown as "0"; "07" is accepted as 7 and kept as
    // typed.
    if (text_.empty())
        showPosition();
    acceptedText_ = text_;
    return true;
}

bool isValueText(std::string_view text, std::size_t maxLength, SliderRange range)
{
    if (text.empty() || text.size() > maxLength)
        return false;
    ValueBox box(maxLength, range, range.minimum);
    box.type(text);
    return box.accept();
}

}  // namespace tavlo

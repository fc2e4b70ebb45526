/*
 * Pairs a short edit box with a slider position. Typed text is held apart from the last accepted
 * text. accept either commits a parsed, in-range value or restores that text, and moving the
 * slider rewrites both texts.
 */
#include "lobby/ironvale/IronvaleValueBox.h"

#include "platform/TextBounds.h"

#include <algorithm>

namespace tavlo {

IronvaleValueBox::IronvaleValueBox(std::size_t maxLength, SliderRange range, int value)
    : maxLength_(maxLength), range_(range), position_(value)
{
    // Clamps the starting value into range and fills both texts.
    moveTo(value);
}

void IronvaleValueBox::setRange(SliderRange range)
{
    range_ = range;
    position_ = std::clamp(position_, range_.minimum, range_.maximum);
}

void IronvaleValueBox::moveTo(int position)
{
    position_ = std::clamp(position, range_.minimum, range_.maximum);
    showPosition();
}

void IronvaleValueBox::showPosition()
{
    text_ = std::to_string(position_);
    acceptedText_ = text_;
}

void IronvaleValueBox::type(std::string_view text) { text_ = boundedText(text, maxLength_); }

bool IronvaleValueBox::accept()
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
    // Empty text parses to 0. When 0 is in range it is committed and shown as "0"; otherwise it is
    // refused like any out-of-range value.
    if (text_.empty())
        showPosition();
    acceptedText_ = text_;
    return true;
}

}  // namespace tavlo

#pragma once

#include "lobby/SliderRange.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace tavlo {

// A slider with its edit box. The slider always holds the accepted value, the one a game is
// started with; the box holds what the user types until it is accepted (the text then stays
// as typed) or refused (the box gets back the accepted text).
class ValueBox {
public:
    ValueBox(std::size_t maxLength, SliderRange range, int value);

    int position() const { return position_; }
    const SliderRange& range() const { return range_; }
    const std::string& text() const { return text_; }
    std::size_t maxLength() const { return maxLength_; }
    // Text typed and neither accepted nor refused yet.
    bool hasTypedText() const { return text_ != acceptedText_; }

    // A position outside the new range is moved into it.
    void setRange(SliderRange range);
    // The slider moved; the position is kept within the range and the box shows it.
    void moveTo(int position);
    // The box shows the slider's position, dropping anything typed.
    void showPosition();
    // The user's text, cut to the box's length.
    void type(std::string_view text);
    // Decimal digits only (an empty box reads 0 and then shows it) within the range: the slider
    // moves to the value. Otherwise the box gets back its accepted text and false is returned.
    bool accept();

private:
    std::size_t maxLength_;
    SliderRange range_;
    int position_;
    std::string text_;
    std::string acceptedText_;
};

// Whether a received text is one that a host's box of `maxLength` characters accepts within
// `range`: digits only, none missing.
bool isValueText(std::string_view text, std::size_t maxLength, SliderRange range);

}  // namespace tavlo

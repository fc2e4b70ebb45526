#pragma once

#include "chatui/ColourSlots.h"
#include "platform/Ui.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

namespace tavlo {

// One appended text as the view draws it. The font is an index into the display's font table so
// that a line costs its text and a few bytes.
struct DisplayLine {
    std::string text;
    std::uint32_t font = 0;
    ColourSlot colour = ColourSlot::Info;
    bool indent = false;
};

// Implemented by the view that draws the display.
class MessageDisplayListener {
public:
    virtual ~MessageDisplayListener() = default;
    // `count` lines were added at the end.
    virtual void linesAppended(std::size_t count) = 0;
    // The first `count` lines were dropped; the remaining lines moved up by that much.
    virtual void oldestLinesRemoved(std::size_t count) = 0;
    virtual void cleared() = 0;
};

// The channel message display: the texts shown with their colour, font and indent, bounded in
// size. When it is full the oldest quarter of its lines goes, as a rich-text pane that runs out of
// space drops a quarter of its lines.
class MessageDisplay {
public:
    static constexpr std::size_t kLineCapacity = 10000;

    explicit MessageDisplay(std::size_t lineCapacity = kLineCapacity);

    void setListener(MessageDisplayListener* listener) { listener_ = listener; }

    // The font and colour of texts appended from now on.
    void setFont(const FontChoice& font);
    const FontChoice& font() const { return fonts_[currentFont_]; }
    void setColour(ColourSlot colour) { colour_ = colour; }
    ColourSlot colour() const { return colour_; }

    void appendText(std::string_view text, bool indent);
    void clear();

    std::size_t lineCount() const { return lines_.size(); }
    const DisplayLine& line(std::size_t index) const { return lines_[index]; }
    const FontChoice& fontOf(const DisplayLine& line) const { return fonts_[line.font]; }

    // Texts appended since the last clear or reset; the disconnect resets it while the text stays.
    std::size_t displayedCount() const { return displayedCount_; }
    void resetDisplayedCount() { displayedCount_ = 0; }

    // "MS Serif", 16 pixels high, normal weight, until the preferences' font is applied.
    static FontChoice defaultFont();


private:
    std::size_t lineCapacity_;
    std::deque<DisplayLine> lines_;
    // Every font the display has used; a line names its font by position here.
    std::vector<FontChoice> fonts_;
    std::uint32_t currentFont_ = 0;
    ColourSlot colour_ = ColourSlot::Info;
    std::size_t displayedCount_ = 0;
    MessageDisplayListener* listener_ = nullptr;
};

}  // namespace tavlo

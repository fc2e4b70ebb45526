#pragma once

#include <cstdint>
#include <optional>

namespace tavlo {

// A place in the display's text: a line by its serial number and a character in it.
struct DisplayPosition {
    std::uint64_t line = 0;
    int offset = 0;
    auto operator<=>(const DisplayPosition&) const = default;
};

// The user's mouse selection in the message display, from where the button went down to where
// it is now. Serial numbers do not move when lines come or go, so only the removal of the
// lines it touches changes it.
class DisplaySelection {
public:
    void start(DisplayPosition at) { anchor_ = cursor_ = at; }
    void extendTo(DisplayPosition at);
    void clear() { anchor_.reset(); }

    bool empty() const { return !anchor_ || *anchor_ == cursor_; }
    DisplayPosition first() const;
    DisplayPosition last() const;
    // The range of `line` that is selected, as [from, to); false when none of it is. `to` is -1
    // for "to the end of the line".
    bool rangeIn(std::uint64_t line, int& from, int& to) const;

    // The lines before `firstLine` are gone: a selection that ends there goes, one that starts
    // there starts at the first line kept.
    void linesRemovedBefore(std::uint64_t firstLine);

private:
    std::optional<DisplayPosition> anchor_;
    DisplayPosition cursor_;
};

}  // namespace tavlo

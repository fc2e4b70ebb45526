#pragma once

#include <cstddef>
#include <string_view>

namespace tavlo {

// Reads the space-separated words of a server line. Runs of spaces count as one separator;
// the rest after a word starts just past the one space that ended it, so a trailing parameter
// keeps its own spacing.
class LineWords {
public:
    explicit LineWords(std::string_view text) : text_(text) {}

    // The next word, or an empty view when none is left.
    std::string_view next();
    // The text after the last word taken (empty when that word ended the text).
    std::string_view rest() const { return hasRest() ? text_.substr(restStart_) : std::string_view(); }
    // Whether the last word taken was followed by a separator.
    bool hasRest() const { return restStart_ != std::string_view::npos; }
    // Where rest() starts in the text.
    std::size_t restOffset() const { return restStart_; }

private:
    std::string_view text_;
    std::size_t restStart_ = 0;
};

// The line up to its first CR, the part that words and trailing texts are taken from.
std::string_view lineContent(std::string_view line);
// The text without one leading ':'.
std::string_view withoutColon(std::string_view text);
// The leading decimal number of text after any spaces, like atoi but saturating; 0 when none.
int leadingNumber(std::string_view text);

}  // namespace tavlo

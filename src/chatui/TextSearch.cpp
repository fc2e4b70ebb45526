/*
 * Provides ASCII-only case folding and a Horspool substring search. The constructor builds the
 * shift table once from the cut pattern, and find reads that table for every window it tries.
 */
#include "chatui/TextSearch.h"

namespace tavlo {

char lowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

void lowerAsciiInPlace(std::string& text)
{
    for (char& c : text)
        c = lowerAscii(c);
}

SearchPattern::SearchPattern(std::string_view pattern) : pattern_(pattern.substr(0, kMaxLength))
{
    const std::size_t length = pattern_.size();
    // A byte absent from the pattern shifts by the full length. Every byte except the last gets
    // its distance from the end, and a later occurrence overwrites an earlier one, so for "abca"
    // the shifts are a=3, b=2, c=1 and all others 4.
    shift_.fill(static_cast<std::uint8_t>(length));
    for (std::size_t k = 0; k + 1 < length; ++k)
        shift_[static_cast<unsigned char>(pattern_[k])] = static_cast<std::uint8_t>(length - 1 - k);
}

std::size_t SearchPattern::find(std::string_view text, std::size_t from) const
{
    const std::size_t length = pattern_.size();
    // Testing from first keeps text.size() - from from wrapping below zero.
    if (length == 0 || from > text.size() || text.size() - from < length)
        return std::string_view::npos;
    for (std::size_t at = from; at + length <= text.size();) {
        std::size_t j = length - 1;
        while (text[at + j] == pattern_[j]) {
            if (j == 0)
                return at;
            --j;
        }
        // The shift comes from the window's last text byte, wherever the mismatch occurred.
        at += shift_[static_cast<unsigned char>(text[at + length - 1])];
    }
    return std::string_view::npos;
}

}  // namespace tavlo

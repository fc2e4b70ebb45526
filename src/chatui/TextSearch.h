#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace tavlo {

// Lower-cases ASCII letters only; other bytes stay as they are, whatever the locale.
char lowerAscii(char c);
void lowerAsciiInPlace(std::string& text);

// A substring searched for many times: the shift table is built once (Boyer-Moore-Horspool,
// compared from the pattern's last byte backwards).
class SearchPattern {
public:
    static constexpr std::size_t kMaxLength = 255;

    // A longer pattern is cut to kMaxLength bytes so that every shift fits its table entry.
    explicit SearchPattern(std::string_view pattern);

    // The first position at or after `from` where the pattern occurs in `text`, or npos. An empty
    // pattern is never found.
    std::size_t find(std::string_view text, std::size_t from = 0) const;
    const std::string& text() const { return pattern_; }

private:
    std::string pattern_;
    std::array<std::uint8_t, 256> shift_{};
};

}  // namespace tavlo

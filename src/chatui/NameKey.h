#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace tavlo {

inline constexpr std::size_t kMaxNickLength = 80;

// Nicknames are matched ignoring case and one leading non-letter (an `@` or `+` mark, or
// whatever else a caller left in front of the name). The key is that bare name, kept to the
// nickname's bound; compare keys with equalsIgnoringCase.
std::string_view nickKey(std::string_view name);
bool sameName(std::string_view a, std::string_view b);

// Case-insensitive comparison of whole texts (channel names, display strings).
bool equalsIgnoringCase(std::string_view a, std::string_view b);
std::size_t hashIgnoringCase(std::string_view text);
// <0, 0 or >0 as `a` sorts before, with or after `b` when case is ignored.
int compareIgnoringCase(std::string_view a, std::string_view b);
// The first 16 bytes of `text` folded as compareIgnoringCase folds them, as two big-endian
// numbers: texts without NUL bytes whose prefixes differ compare as these numbers do.
std::array<std::uint64_t, 2> foldedPrefix(std::string_view text);

// `text` kept within maxBytes as net's boundedText keeps it, without a copy.
std::string_view boundedView(std::string_view text, std::size_t maxBytes);

}  // namespace tavlo

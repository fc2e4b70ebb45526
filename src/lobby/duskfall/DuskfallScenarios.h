#pragma once

#include <cstddef>
#include <span>
#include <string_view>

namespace tavlo {

// A scenario's title or name fills at most a 40-byte field with its terminator.
inline constexpr std::size_t kMaxScenarioNameLength = 39;
inline constexpr std::size_t kStandardScenarioCount = 24;
inline constexpr std::size_t kExpansionScenarioCount = 106;

// The built-in scenarios in the order a list shows them: the standard ones, then, when
// `withExpansion`, the expansion's. A built-in scenario's title is also the name the game is
// told, so a list row's text is what travels in SCEN and in the spawn text.
std::span<const std::string_view> duskfallScenarioTitles(bool withExpansion);

// Whether a scenario name can travel: quoted in an option string, where a quote would end it
// and `=` or `:` would mislead the readers of the line, and as a line of the spawn text. It
// holds none of these and no control character, and keeps to kMaxScenarioNameLength.
bool isTravellingScenarioName(std::string_view name);

}  // namespace tavlo

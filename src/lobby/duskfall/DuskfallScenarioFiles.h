#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tavlo {

// How much of a scenario file is read for its name. The name's section opens the files the
// game writes; the map data after it can be large and is never needed here.
inline constexpr std::size_t kScenarioFileReadLimit = 64 * 1024;

// The display name in the text of a scenario file: the value of `Name` in the section `Basic`
// (section and key in any case, spaces around them and one pair of enclosing quotes dropped),
// cut to kMaxScenarioNameLength bytes without splitting a UTF-8 character. "" when the text has
// none, and when the name could not travel: a file whose name would break the option string
// is left out rather than offered under another name, which the game would not find.
std::string scenarioFileName(std::string_view text);

// The names of the scenario files in `folder` (plain files named *.mpr in any case), in the
// order of their file names. A file that cannot be read or yields no name is left out.
std::vector<std::string> duskfallScenarioFiles(const std::string& folder);

}  // namespace tavlo

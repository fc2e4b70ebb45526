#pragma once

#include <optional>
#include <string>
#include <vector>

namespace tavlo::setup {

// The files an installation step wrote, one absolute path a line (the list `cmake --install`
// leaves as install_manifest.txt). Nothing with a message in `error` when the list cannot be read,
// is empty, or names a path that is not absolute.
std::optional<std::vector<std::string>> readManifest(const std::string& path, std::string& error);

}  // namespace tavlo::setup

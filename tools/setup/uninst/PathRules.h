#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Lexical rules for the paths an installation log names. Nothing here looks at the disk.
namespace tavlo::setup {

// Starts with "/", has no empty, "." or ".." component, no trailing "/" (except "/" itself)
// and no NUL byte, which would cut the path short on its way to the system.
bool isNormalizedAbsolute(std::string_view path);

// Whether `path` lies below `folder`, component-wise ("/opt/tavlo2" is not inside "/opt/tavlo").
// Both are normalized absolute paths.
bool isInside(std::string_view path, std::string_view folder);
bool isInsideOrEqual(std::string_view path, std::string_view folder);

// The number of components of a normalized absolute path: 0 for "/", 2 for "/opt/tavlo".
std::size_t componentCount(std::string_view path);

// A normalized absolute path split at its last "/": the parent ("/" for a top-level path) and
// the last component.
struct PathParts {
    std::string parent;
    std::string name;
};
PathParts splitPath(std::string_view path);

// `path` with empty and "." components and a trailing "/" dropped; ".." is kept.
std::string tidyPath(std::string_view path);

// Whether a menu folder is a safe root to remove from: normalized absolute, at least two levels
// below "/", and neither the home folder nor above it. An empty home is not checked.
bool isSafeMenuFolder(std::string_view menu, std::string_view home);

}  // namespace tavlo::setup

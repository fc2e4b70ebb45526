#pragma once

#include <string>

namespace tavlo {

// Deletes every entry directly in `folder` that is not a folder; a symbolic link is removed
// itself, never what it points to. Failures are ignored.
void deleteFilesIn(const std::string& folder);
// Removes `folder` when it is empty; false when it is not removed.
bool removeEmptyFolder(const std::string& folder);
// Whether `path` is a folder itself rather than a symbolic link to one.
bool isRealFolder(const std::string& path);

}  // namespace tavlo

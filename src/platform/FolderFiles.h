#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace tavlo {

// The names of the plain files in `folder` (links followed), in the order of their bytes, so
// that a listing comes out the same on every file system; none when the folder cannot be read.
std::vector<std::string> plainFilesIn(const std::string& folder);

// At most `limit` bytes from the start of a plain file. False when it cannot be opened, is no
// plain file (a pipe or a device is never waited on) or cannot be read.
bool readFileStart(const std::string& path, std::size_t limit, std::string& out);

}  // namespace tavlo

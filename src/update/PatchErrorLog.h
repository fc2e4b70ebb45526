#pragma once

#include <cstdint>
#include <string>

namespace tavlo {

// The line a failed game update leaves in "patch.err" for support:
// "Error updating Ironvale v1.004" and a line end.
std::string patchErrorLine(std::int32_t sku, std::uint32_t installedVersion);
// Appends that line to the file at `path`; false when the file cannot be written.
bool appendPatchError(const std::string& path, std::int32_t sku, std::uint32_t installedVersion);

}  // namespace tavlo

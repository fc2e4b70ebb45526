#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace chatd {

// Product versions travel packed as major * 65536 + minor and are written "major.minor".
bool parseVersionText(std::string_view text, std::uint32_t& packed);
std::string versionText(std::uint32_t packed);

}  // namespace chatd

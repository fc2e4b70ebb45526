#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tavlo {

// Version numbers travel as "major.minor" (both decimal) and are kept packed as
// major * 65536 + minor, so that "1.4" and "1.04" are the same version.
bool parseVersionText(std::string_view text, std::uint32_t& packed);

constexpr std::uint32_t packVersion(std::uint32_t major, std::uint32_t minor) { return (major << 16) | minor; }
constexpr std::uint32_t versionMajor(std::uint32_t packed) { return packed >> 16; }
constexpr std::uint32_t versionMinor(std::uint32_t packed) { return packed & 0xffffu; }

// How versions are shown: the client with three minor digits, a game with two.
std::string formatClientVersion(std::uint32_t packed);
std::string formatGameVersion(std::uint32_t packed);

}  // namespace tavlo

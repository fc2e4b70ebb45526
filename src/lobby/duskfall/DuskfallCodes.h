#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace tavlo {

// The option codes of Duskfall's lobby, in the order of the host's full string; the joiner's
// string ends with TYPE instead of the host's options.
enum class DuskfallCode { PNAM, SIDE, COLR, UCNT, TLVL, CRED, AI, BASE, CRAT, ORE, FLAG, SHAD, SCEN, TYPE };

inline constexpr std::array<std::string_view, 14> kDuskfallCodes = {
    "PNAM", "SIDE", "COLR", "UCNT", "TLVL", "CRED", "AI", "BASE", "CRAT", "ORE", "FLAG", "SHAD", "SCEN", "TYPE"};

// The one code whose value is quoted text and may hold spaces.
inline constexpr std::array<std::string_view, 1> kDuskfallQuotedCodes = {"SCEN"};

constexpr std::string_view codeName(DuskfallCode code) { return kDuskfallCodes[static_cast<std::size_t>(code)]; }

// The code a received key names: its first four characters, except that every key beginning
// with AI names AI.
std::optional<DuskfallCode> findDuskfallCode(std::string_view key);

}  // namespace tavlo

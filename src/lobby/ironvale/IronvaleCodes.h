#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace tavlo {

// The option codes of Ironvale's lobby, in the order of the host's full string.
enum class IronvaleCode { PNAM, SIDE, COLR, UCNT, TLVL, CRED, BASE, CRAT, VRDT, ARTI, SCEN, TYPE };

inline constexpr std::array<std::string_view, 12> kIronvaleCodes = {
    "PNAM", "SIDE", "COLR", "UCNT", "TLVL", "CRED", "BASE", "CRAT", "VRDT", "ARTI", "SCEN", "TYPE"};

constexpr std::string_view codeName(IronvaleCode code) { return kIronvaleCodes[static_cast<std::size_t>(code)]; }

}  // namespace tavlo

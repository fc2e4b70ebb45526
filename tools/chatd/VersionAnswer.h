#pragma once

#include "ServerConfig.h"

#include <cstdint>
#include <string>

namespace chatd {

// The fields of a verchk answer after the addressee: host, folder, file, version, product and a
// flag word ("REQ" required, "OPT" optional, "NONE" up to date). A product that is up to date,
// has no update on offer or is not in the table is answered with its own version, which the
// client takes as current.
std::string versionAnswer(const std::map<int, VersionEntry>& table, int product, std::uint32_t installed);

}  // namespace chatd

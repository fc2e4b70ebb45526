#pragma once

#include "update/PendingUpdate.h"

#include <string_view>

namespace tavlo {

// Reads the server's version answer:
//   <addressee> <host> <remoteDir> <fileName> <major.minor> <sku> <flag>
// with a flag beginning "REQ" for a required update. False, leaving `out` alone, when a field
// is missing or the version or the sku is not a number.
bool parseVersionAnswer(std::string_view text, PendingUpdate& out);

// Whether the answer's names keep the download inside the product's download folder and the
// server's update tree: the file a plain name, the remote folder without "..".
bool namesStayInside(const PendingUpdate& update);

}  // namespace tavlo

#pragma once

#include <string>
#include <vector>

namespace tavlo {

// The setup program's logs ("deis*.isu") directly in `folder`, full paths in name order.
std::vector<std::string> installationLogs(const std::string& folder);

}  // namespace tavlo

#pragma once

#include "uninstall/UninstallContext.h"

#include <string>
#include <vector>

namespace tavlo {

// The whole removal, every step best-effort. `arguments` are the command-line arguments after
// the program name. Returns the exit code: 1 when the setup uninstaller was started but its
// removal dialog never showed (nothing is removed then), 0 otherwise.
int runUninstaller(const UninstallContext& context, const std::vector<std::string>& arguments);

}  // namespace tavlo

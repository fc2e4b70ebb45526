#pragma once

#include "uninstall/UninstallContext.h"

#include <string>

namespace tavlo {

// Removes what is left in the client's installation directory (the folder of `installPath`):
// the setup logs, the updater's download folders, and the directory itself when it is then empty.
void cleanInstallation(const UninstallContext& context, const std::string& installPath);

}  // namespace tavlo

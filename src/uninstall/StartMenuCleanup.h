#pragma once

#include "uninstall/UninstallContext.h"

#include <string>

namespace tavlo {

// Deletes the files of the client's menu folder, then removes that folder and each parent left
// empty, up to a folder named "PROGRAM" and never the applications folder or one above it.
void cleanStartMenu(const UninstallContext& context, const std::string& folderPath);

}  // namespace tavlo

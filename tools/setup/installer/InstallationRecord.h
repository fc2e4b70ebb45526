#pragma once

#include "SetupLog.h"

#include <string>
#include <vector>

namespace tavlo::setup {

// The log name the uninstaller looks for beside the installed program ("deis*.isu").
inline constexpr const char* kInstallationLogName = "deis-tavlo.isu";

// What the installation log records: every installed file and menu entry, the folders below the
// installation folder that hold them (the installation folder itself is the uninstaller's to
// remove), and the menu folder. False with a message when an installed file lies outside the
// installation folder, which an uninstaller would then refuse to touch.
bool describeInstallation(const std::string& installationFolder, const std::vector<std::string>& installedFiles,
                          const std::string& menuFolder, const std::vector<std::string>& menuFiles,
                          SetupLog& log, std::string& error);

}  // namespace tavlo::setup

#pragma once

#include <string>

namespace tavlo {

// Where the uninstaller finds things on this machine.

// The desktop's menu entries: $XDG_DATA_HOME/applications, else ~/.local/share/applications.
std::string applicationsDirectory();
// What stands in for the Windows directory, where the setup uninstaller lives:
// $TAVLO_WINDOWS_DIR, else the folder of this program.
std::string windowsDirectory();

}  // namespace tavlo

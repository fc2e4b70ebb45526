#pragma once

#include <string>

namespace tavlo {

// Where the uninstaller finds things on this machine.

// $HOME, else the account's home folder.
std::string homeDirectory();
// The desktop's menu entries: $XDG_DATA_HOME/applications, else ~/.local/share/applications.
std::string applicationsDirectory();
// What stands in for the Windows directory, where the setup uninstaller lives:
// $TAVLO_WINDOWS_DIR, else the folder of this program.
std::string windowsDirectory();
// The running program's own executable file.
std::string ownExecutablePath();

}  // namespace tavlo

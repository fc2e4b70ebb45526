/*
 * Locates the desktop menu folder and the folder used as the Windows directory.
 */
#include "uninstall/MachineFolders.h"

#include "platform/Paths.h"

#include <cstdlib>

namespace tavlo {

std::string applicationsDirectory()
{
    return joinPath(userDirectory("XDG_DATA_HOME", ".local/share"), "applications");
}

std::string windowsDirectory()
{
    const char* configured = std::getenv("TAVLO_WINDOWS_DIR");
    // An empty variable counts as unset.
    return configured && *configured ? configured : executableDirectory();
}

}  // namespace tavlo

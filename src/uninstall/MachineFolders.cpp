#include "uninstall/MachineFolders.h"

#include "platform/Paths.h"

#include <cstdlib>
#include <limits.h>
#include <pwd.h>
#include <unistd.h>

namespace tavlo {
namespace {

std::string environment(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

}  // namespace

std::string homeDirectory()
{
    const std::string home = environment("HOME");
    if (!home.empty() && home.front() == '/')
        return home;
    const passwd* account = ::getpwuid(::getuid());
    return account && account->pw_dir ? account->pw_dir : "";
}

std::string applicationsDirectory()
{
    std::string dataHome = environment("XDG_DATA_HOME");
    // Relative values are invalid for XDG variables and are ignored.
    if (dataHome.empty() || dataHome.front() != '/')
        dataHome = joinPath(homeDirectory(), ".local/share");
    return joinPath(dataHome, "applications");
}

std::string windowsDirectory()
{
    const std::string configured = environment("TAVLO_WINDOWS_DIR");
    return configured.empty() ? executableDirectory() : configured;
}

std::string ownExecutablePath()
{
    char buffer[PATH_MAX];
    const ssize_t length = ::readlink("/proc/self/exe", buffer, sizeof buffer);
    if (length <= 0 || static_cast<std::size_t>(length) >= sizeof buffer)
        return {};
    return std::string(buffer, static_cast<std::size_t>(length));
}

}  // namespace tavlo

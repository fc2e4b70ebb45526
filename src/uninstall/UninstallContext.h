#pragma once

#include "platform/RegistryStore.h"
#include "uninstall/WindowFinder.h"

#include <functional>
#include <string>
#include <vector>

namespace tavlo {

// What the uninstaller's steps work on. main() fills it from the machine; tests give it
// temporary folders, their own registry file, and stand-ins for the window lookup and the waits.
struct UninstallContext {
    RegistryStore* registry = nullptr;
    WindowFinder* windows = nullptr;
    std::function<void(int ms)> sleep;
    // Starts the setup uninstaller without waiting for it; false when it could not be started.
    std::function<bool(const std::vector<std::string>& argv)> startProgram;
    // Told why a stored path was left alone.
    std::function<void(const std::string& message)> report;

    std::string clientKeyName;  // string 212
    std::string appletKeyName;  // string 213
    std::string windowsDirectory;
    std::string applicationsDirectory;
    std::string homeDirectory;
    std::string ownExecutable;
    // Windows version as major * 100 + minor.
    int versionNumber = 0;
};

}  // namespace tavlo

#pragma once

#include <string>

namespace tavlo {

// Folders that a path read from the registry must never lead the uninstaller into.
struct ProtectedFolders {
    std::string home;
    // The desktop's menu folder; empty where it does not matter.
    std::string applications;
};

// Why the uninstaller must not delete inside the stored folder `path`, or nullptr when it may:
// a relative path, a ".." component, the root, a folder directly below the root, the system
// trees, the home folder or the applications folder or a folder above them. The path is
// checked as written and, when it exists, with its symbolic links resolved.
const char* unsafeFolderReason(const std::string& path, const ProtectedFolders& folders);

// The path without repeated separators, "." components or a trailing separator.
std::string normalFolderPath(const std::string& path);
// Whether `path` lies below `folder` (not the folder itself); both normal.
bool isBelow(const std::string& path, const std::string& folder);

}  // namespace tavlo

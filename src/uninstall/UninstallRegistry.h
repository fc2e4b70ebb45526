#pragma once

#include "platform/RegistryStore.h"

#include <string>
#include <vector>

namespace tavlo {

// Where the installation put the client, as its registry key records it.
struct InstalledPaths {
    std::string folderPath;   // the menu folder of the client's entries
    std::string installPath;  // the client's executable
};

// Reads FolderPath and InstallPath below the maker's key for `clientKeyName`; a missing key or
// value, or one too long for its 256-byte field, leaves its text empty.
InstalledPaths readInstalledPaths(const RegistryStore& registry, const std::string& clientKeyName);
// Deletes the maker's subkeys of these names with everything below them.
void deleteProductKeys(RegistryStore& registry, const std::vector<std::string>& keyNames);

}  // namespace tavlo

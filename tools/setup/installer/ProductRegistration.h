#pragma once

#include <string>

namespace tavlo {
class RegistryStore;
}

namespace tavlo::setup {

// Enters the client in the registry as its installation does: product name, number and version,
// the installed program and the menu folder. False with a message when the registry refuses.
bool registerProduct(RegistryStore& registry, const std::string& installPath, const std::string& menuFolder,
                     std::string& error);

}  // namespace tavlo::setup

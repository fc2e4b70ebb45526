#pragma once

#include "platform/RegistryStore.h"

#include <string>
#include <string_view>
#include <vector>

namespace tavlo {

// The parsed content of a registry file: keys in file order with their values in file order.
// Key paths are full, root included ("HKEY_LOCAL_MACHINE\SOFTWARE\Quorvane").
struct RegistryFileKey {
    std::string path;
    std::vector<std::pair<std::string, RegistryValue>> values;
};

struct RegistryFileContent {
    std::vector<RegistryFileKey> keys;
};

// Parses the ".reg" text. Returns false with a message naming the line on malformed input.
bool parseRegistryFile(std::string_view text, RegistryFileContent& out, std::string& error);
std::string formatRegistryFile(const RegistryFileContent& content);

}  // namespace tavlo

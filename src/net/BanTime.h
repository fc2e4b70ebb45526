#pragma once

#include <string>
#include <string_view>

namespace tavlo {

class RegistryStore;

// The ban time the server gave with its last kill, kept as the default value of
// HKEY_CLASSES_ROOT\Tavlo\bt and sent back with every login; "0" when there is none.
class BanTime {
public:
    static constexpr std::size_t kMaxLength = 80;

    // The stored text; a missing value is created as "0". Registry failures give "0".
    static std::string read(RegistryStore& registry);
    static bool store(RegistryStore& registry, std::string_view banTime);
};

}  // namespace tavlo

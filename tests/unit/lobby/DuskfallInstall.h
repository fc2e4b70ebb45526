#pragma once

#include "FakeLobbyHost.h"
#include "platform/RegistryStore.h"
#include "update/ProductRecord.h"

#include <cstdint>
#include <optional>
#include <string>

namespace tavlo::test {

inline constexpr const char* kDuskfallKey = "SOFTWARE\\Quorvane\\Duskfall";

// Lists Duskfall among the installed products with its registry key in the test's registry
// file; the key holds FarholdInstalled when `expansion` has a value.
inline bool installDuskfall(FakeLobbyHost& host, const std::string& registryPath,
                            std::optional<std::int32_t> expansion)
{
    host.productKeys[ProductSku::Duskfall] = kDuskfallKey;
    RegistryStore registry(registryPath);
    bool stored = registry.createKey(RegistryRoot::LocalMachine, kDuskfallKey) == RegistryError::Success;
    if (expansion)
        stored = stored && registry.setValue(RegistryRoot::LocalMachine, kDuskfallKey, "FarholdInstalled",
                                             RegistryValue::ofNumber(static_cast<std::uint32_t>(*expansion))) ==
                               RegistryError::Success;
    return stored;
}

}  // namespace tavlo::test

#include "uninstall/UninstallRegistry.h"

namespace tavlo {
namespace {

constexpr const char* kMakerKey = "SOFTWARE\\Quorvane\\";
constexpr std::size_t kValueField = 256;

// A name that could reach beyond one product's key (empty, or with a separator) is never used:
// it would delete the maker's whole key or another product's.
bool isProductKeyName(const std::string& name)
{
    return !name.empty() && name.find('\\') == std::string::npos;
}

std::string readPath(const RegistryStore& registry, const std::string& key, const char* name)
{
    RegistryValue value;
    if (registry.getValue(RegistryRoot::LocalMachine, key, name, value) != RegistryError::Success ||
        value.type != RegistryValue::Type::String)
        return {};
    // A path cut to its field would name some other folder, so a long one is not used at all.
    if (value.text.size() >= kValueField)
        return {};
    return value.text;
}

}  // namespace

InstalledPaths readInstalledPaths(const RegistryStore& registry, const std::string& clientKeyName)
{
    if (!isProductKeyName(clientKeyName))
        return {};
    const std::string key = kMakerKey + clientKeyName;
    return {readPath(registry, key, "FolderPath"), readPath(registry, key, "InstallPath")};
}

void deleteProductKeys(RegistryStore& registry, const std::vector<std::string>& keyNames)
{
    for (const auto& name : keyNames)
        if (isProductKeyName(name))
            registry.deleteKey(RegistryRoot::LocalMachine, kMakerKey + name);
}

}  // namespace tavlo

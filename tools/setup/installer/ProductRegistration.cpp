/*
 * Enters the product under its key in the local machine root of a RegistryStore: name, product
 * number, packed version, program path and menu folder.
 */
#include "ProductRegistration.h"

#include "Product.h"

#include "platform/BuildVersion.h"
#include "platform/RegistryStore.h"
#include "update/ProductRecord.h"

namespace tavlo::setup {

bool registerProduct(RegistryStore& registry, const std::string& installPath, const std::string& menuFolder,
                     std::string& error)
{
    // The version packs the major number into the upper 16 bits and the minor into the lower; 3.2
    // becomes 0x00030002.
    const std::pair<const char*, RegistryValue> values[] = {
        {"Name", RegistryValue::ofText(kProductName)},
        {"SKU", RegistryValue::ofNumber(static_cast<std::uint32_t>(ProductSku::Tavlo))},
        {"Version", RegistryValue::ofNumber(BuildVersion::Major << 16 | BuildVersion::Minor)},
        {"InstallPath", RegistryValue::ofText(installPath)},
        {"FolderPath", RegistryValue::ofText(menuFolder)},
    };
    bool ok = registry.createKey(RegistryRoot::LocalMachine, kProductKey) == RegistryError::Success;
    // After the first failed step, ok stays false and the && skips every later setValue, so the
    // values after a failure are not written. One message covers any failure.
    for (const auto& [name, value] : values)
        ok = ok && registry.setValue(RegistryRoot::LocalMachine, kProductKey, name, value) == RegistryError::Success;
    if (!ok)
        error = "cannot enter the product in the registry \"" + registry.path() + "\"";
    return ok;
}

}  // namespace tavlo::setup

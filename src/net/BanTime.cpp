/*
 * Reads and writes the ban-time text kept in the registry under the client's key. The text is
 * bounded to kMaxLength when it is read and when it is stored.
 */
#include "net/BanTime.h"

#include "platform/RegistryStore.h"
#include "platform/TextBounds.h"

namespace tavlo {
namespace {

constexpr const char* kClientKey = "Tavlo";
constexpr const char* kBanTimeKey = "Tavlo\\bt";
constexpr const char* kNoBan = "0";

}  // namespace

std::string BanTime::read(RegistryStore& registry)
{
    // The client key must exist before its bt subkey is read; if it cannot be created, the read
    // gives "0".
    if (registry.createKey(RegistryRoot::ClassesRoot, kClientKey) != RegistryError::Success)
        return kNoBan;
    RegistryValue value;
    if (registry.getValue(RegistryRoot::ClassesRoot, kBanTimeKey, "", value) == RegistryError::Success) {
        // A number stored as a DWORD is returned as its decimal text.
        if (value.type == RegistryValue::Type::Dword)
            return std::to_string(value.number);
        if (!value.text.empty())
            return boundedText(value.text, kMaxLength);
    }
    // A value that is missing, empty or fails to read is replaced by "0", so later reads find it;
    // the store's result is not checked.
    store(registry, kNoBan);
    return kNoBan;
}

bool BanTime::store(RegistryStore& registry, std::string_view banTime)
{
    return registry.createKey(RegistryRoot::ClassesRoot, kBanTimeKey) == RegistryError::Success &&
           registry.setValue(RegistryRoot::ClassesRoot, kBanTimeKey, "",
                             RegistryValue::ofText(boundedText(banTime, kMaxLength))) == RegistryError::Success;
}

}  // namespace tavlo

#include "settings/NicknameStore.h"

#include "settings/RegistryKey.h"

#include <algorithm>
#include <cstdlib>

namespace tavlo {
namespace {

constexpr const char* kClientKey = "Tavlo";
constexpr const char* kLastSelectionName = "LastSel";
constexpr const char* kNicknameName = "Nick";
constexpr const char* kPasswordName = "Pass";
// The values were always read into buffers of this size.
constexpr std::size_t kValueBufferSize = 80;

std::string slotKey(int slot)
{
    return std::string(kClientKey) + "\\Nick" + std::to_string(slot);
}

bool openKey(RegistryKey& key, const std::string& path)
{
    return key.create(RegistryRoot::ClassesRoot, path, "", 0);
}

// Reads the default value of the subkey `name` of `parent`. A missing value is stored as
// `fallback`; a value that is there but unreadable (too long, not text) is left as it is.
std::string readSubkeyValue(const std::string& parent, const char* name, const char* fallback)
{
    RegistryKey key;
    if (!openKey(key, parent + "\\" + name))
        return fallback;
    char buffer[kValueBufferSize];
    if (key.readText("", buffer, sizeof buffer))
        return buffer;
    if (key.lastError() == RegistryError::FileNotFound)
        key.writeText("", fallback);
    return fallback;
}

bool writeSubkeyValue(const std::string& parent, const char* name, const std::string& value)
{
    RegistryKey key;
    return openKey(key, parent + "\\" + name) && key.writeText("", value);
}

}  // namespace

int NicknameStore::readLastSelection()
{
    const std::string text = readSubkeyValue(kClientKey, kLastSelectionName, "0");
    const long selection = std::strtol(text.c_str(), nullptr, 10);
    return static_cast<int>(std::clamp<long>(selection, 0, kGuestSelection));
}

bool NicknameStore::writeLastSelection(int selection)
{
    return writeSubkeyValue(kClientKey, kLastSelectionName, std::to_string(selection));
}

bool NicknameStore::readSlot(int slot, NicknameSlot& out)
{
    RegistryKey key;
    const std::string path = slotKey(slot);
    if (!openKey(key, path))
        return false;
    out.nickname = readSubkeyValue(path, kNicknameName, "");
    out.password = readSubkeyValue(path, kPasswordName, "");
    return true;
}

bool NicknameStore::writeSlot(int slot, const NicknameSlot& values)
{
    RegistryKey key;
    const std::string path = slotKey(slot);
    if (!openKey(key, path))
        return false;
    return writeSubkeyValue(path, kNicknameName, values.nickname) &&
           writeSubkeyValue(path, kPasswordName, values.password);
}

}  // namespace tavlo

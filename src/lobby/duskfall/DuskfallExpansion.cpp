/*
 * Reads from the registry whether Duskfall's expansion is installed, showing an error box when the
 * product key or its registry entry cannot be found.
 */
#include "lobby/duskfall/DuskfallExpansion.h"

#include "lobby/LobbyActions.h"
#include "lobby/duskfall/DuskfallCaptions.h"
#include "settings/RegistryKey.h"
#include "update/ProductRecord.h"

#include <cstdint>
#include <string>

namespace tavlo {
namespace {

constexpr const char* kExpansionValue = "FarholdInstalled";

}  // namespace

int detectDuskfallType(LobbyHost& host)
{
    std::string keyPath;
    if (!host.findProductKey(ProductSku::Duskfall, keyPath)) {
        showLobbyError(host, DuskfallText::GameEntryMissing);
        return 0;
    }
    RegistryKey key;
    if (!key.openUnderRoot(keyPath, false)) {
        showLobbyError(host, DuskfallText::RegistryInfoMissing);
        return 0;
    }
    std::int32_t installed = 0;
    // Only a value read as exactly 1 gives type 1; a missing value or 2 gives 0.
    return key.readInt(kExpansionValue, installed) && installed == 1 ? 1 : 0;
}

}  // namespace tavlo

/*
 * Bundles Duskfall's item codes, colour range, side check and entry marking into one PlayerRules
 * constant for the generic player code.
 */
#include "lobby/duskfall/DuskfallPlayerRules.h"

#include "lobby/duskfall/DuskfallCodes.h"
#include "lobby/duskfall/DuskfallColours.h"
#include "lobby/duskfall/DuskfallCountries.h"

namespace tavlo {
namespace {

std::optional<int> duskfallSide(std::int32_t value)
{
    // Only an index that names a country becomes a side; any other value yields nullopt.
    return isDuskfallCountry(value) ? std::optional<int>(value) : std::nullopt;
}

void markDuskfallSide(LobbyHost& host, std::string_view nickname, std::int32_t side)
{
    // These are the same two marks that DuskfallPlayerChoice::markSide sets.
    host.setUserBitmap(nickname, duskfallSideBitmap(side));
    host.setUserShortText(nickname, duskfallCountryTag(side));
}

}  // namespace

constexpr PlayerRules kDuskfallPlayerRules{codeName(DuskfallCode::PNAM), codeName(DuskfallCode::SIDE),
                                           codeName(DuskfallCode::COLR), kDuskfallColours,
                                           duskfallSide,                 markDuskfallSide};

}  // namespace tavlo

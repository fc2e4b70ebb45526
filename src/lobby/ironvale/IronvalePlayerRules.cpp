/*
 * Bundles Ironvale's player codes, its colour table and two side functions into one PlayerRules
 * value.
 */
#include "lobby/ironvale/IronvalePlayerRules.h"

#include "lobby/ironvale/IronvaleCodes.h"
#include "lobby/ironvale/IronvaleColours.h"

namespace tavlo {
namespace {

// User-list icons of the two sides.
constexpr int kFirstSideBitmap = 322;
constexpr int kSecondSideBitmap = 320;

// Never empty: 0 stays the first side, and every other value, e.g. -3 or 7, becomes 1.
std::optional<int> ironvaleSide(std::int32_t value) { return value == 0 ? 0 : 1; }

void markIronvaleSide(LobbyHost& host, std::string_view nickname, std::int32_t side)
{
    // Picks the icon the same way ironvaleSide folds values.
    host.setUserBitmap(nickname, side == 0 ? kFirstSideBitmap : kSecondSideBitmap);
}

}  // namespace

constexpr PlayerRules kIronvalePlayerRules{codeName(IronvaleCode::PNAM), codeName(IronvaleCode::SIDE),
                                           codeName(IronvaleCode::COLR), kIronvaleColours,
                                           ironvaleSide,                 markIronvaleSide};

}  // namespace tavlo

/*
 * Builds a fixed list of the three supported games, named from the string table and filled by
 * deriveProductTraits, and answers lookups by sku and by alternative number.
 */
#include "update/KnownGames.h"

#include "platform/StringTable.h"

#include <algorithm>

namespace tavlo {
namespace {

struct KnownGame {
    std::int32_t sku;
    int nameId;
};

const KnownGame kKnownGames[] = {
    {ProductSku::Ironvale, 530},
    {ProductSku::Duskfall, 531},
    {ProductSku::Larkspur, 532},
};

}  // namespace

KnownGames::KnownGames()
{
    for (const auto& game : kKnownGames) {
        ProductRecord record;
        record.sku = game.sku;
        loadString(game.nameId, record.displayName);
        deriveProductTraits(record);
        games_.push_back(std::move(record));
    }
}

const ProductRecord* KnownGames::find(std::int32_t sku) const
{
    for (const auto& game : games_)
        if (game.sku == sku)
            return &game;
    return nullptr;
}

std::int32_t KnownGames::mapAlias(std::int32_t number) const
{
    // The first game in list order wins; e.g. 1103 is among Ironvale's aliases, so it maps to
    // 1020.
    for (const auto& game : games_)
        if (std::find(game.aliases.begin(), game.aliases.end(), number) != game.aliases.end())
            return game.sku;
    return 0;
}

}  // namespace tavlo

/*
 * Maps a product number to fixed traits through a table in which several numbers can share one
 * row, and copies them into a record; isGameSku answers from the same table.
 */
#include "update/ProductRecord.h"

#include <algorithm>
#include <vector>

namespace tavlo {
namespace {

struct ProductTraits {
    std::vector<std::int32_t> skus;
    bool game;
    int minPlayers;
    int maxPlayers;
    const char* productKey;
    const char* downloadFolder;
    std::vector<std::int32_t> aliases;
};

// Several product numbers stand for one game: regional and older editions share its channels.
const ProductTraits kTraits[] = {
    {{1001}, true, 2, 6, "LARKSPUR", "LARKSPUR", {1101}},
    {{1003, 1020, 1021, 1022, 1023, 1024}, true, 2, 2, "IRONVALE", "Ironvale", {1103, 1003, 1021, 1022, 1020, 1023, 1024}},
    {{1005, 1006, 1007, 1008, 1009}, true, 2, 2, "DUSKFALL", "DUSKFALL", {1105, 1005, 1007, 1006, 1008, 1009}},
    {{ProductSku::Tavlo}, false, 0, 0, "TAVLO", "TAVLO", {}},
};
const ProductTraits kOtherProduct = {{}, false, 0, 0, "SERVER", "", {}};

const ProductTraits* traitsOf(std::int32_t sku)
{
    // Linear search through each row's numbers; the first row holding the sku wins.
    for (const auto& traits : kTraits)
        if (std::find(traits.skus.begin(), traits.skus.end(), sku) != traits.skus.end())
            return &traits;
    return nullptr;
}

}  // namespace

void deriveProductTraits(ProductRecord& record)
{
    const ProductTraits* found = traitsOf(record.sku);
    // Numbers in no row get the fallback: not known, no players, key "SERVER", empty folder, no
    // aliases. By contrast 1021 falls in the Ironvale row: folder "Ironvale", two players.
    const ProductTraits& traits = found ? *found : kOtherProduct;
    record.isKnown = found != nullptr;
    record.minPlayers = traits.minPlayers;
    record.maxPlayers = traits.maxPlayers;
    record.productKey = traits.productKey;
    record.downloadFolder = traits.downloadFolder;
    record.aliases = traits.aliases;
}

bool isGameSku(std::int32_t sku)
{
    const ProductTraits* traits = traitsOf(sku);
    // False for the client's row and for any number outside the table.
    return traits && traits->game;
}

}  // namespace tavlo

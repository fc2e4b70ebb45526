#pragma once

#include "update/ProductRecord.h"

#include <cstdint>
#include <vector>

namespace tavlo {

// The three games the client supports, whether installed or not: it names games that are
// missing and recognises the game types of channels by their alternative numbers.
class KnownGames {
public:
    // Ironvale, Duskfall and Larkspur, named from the string table.
    KnownGames();

    const std::vector<ProductRecord>& games() const { return games_; }
    const ProductRecord* find(std::int32_t sku) const;
    // The sku of the game whose alternative numbers contain `number`, or 0.
    std::int32_t mapAlias(std::int32_t number) const;

private:
    std::vector<ProductRecord> games_;
};

}  // namespace tavlo

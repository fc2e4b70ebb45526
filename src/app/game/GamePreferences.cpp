/*
 * Keeps each product's host and client option strings in a vector searched one by one. A record is
 * made on the first store, and reads for an unknown product return a shared empty string.
 */
#include "app/game/GamePreferences.h"

#include "platform/TextBounds.h"

namespace tavlo {
namespace {

// Returned by reference for products with no record, so it lives for the whole program.
const std::string kNone;

}  // namespace

const GamePreferences::Record* GamePreferences::find(int product) const
{
    for (const Record& record : records_)
        if (record.product == product)
            return &record;
    return nullptr;
}

// The const_cast only removes the const that the const find added. Appending can move the records,
// so references from hostString or clientString should not be held across a store.
GamePreferences::Record& GamePreferences::record(int product)
{
    if (const Record* found = find(product))
        return const_cast<Record&>(*found);
    return records_.emplace_back(Record{product, {}, {}});
}

const std::string& GamePreferences::hostString(int product) const
{
    const Record* found = find(product);
    return found ? found->host : kNone;
}

const std::string& GamePreferences::clientString(int product) const
{
    const Record* found = find(product);
    return found ? found->client : kNone;
}

void GamePreferences::storeHost(int product, const std::string& options)
{
    record(product).host = boundedText(options, kStringLimit);
}

void GamePreferences::storeClient(int product, const std::string& options)
{
    record(product).client = boundedText(options, kStringLimit);
}

}  // namespace tavlo

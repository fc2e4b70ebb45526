#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tavlo {

// Product numbers the client itself refers to.
namespace ProductSku {
constexpr std::int32_t Larkspur = 1001;
constexpr std::int32_t Duskfall = 1008;
constexpr std::int32_t Tavlo = 1016;
constexpr std::int32_t Ironvale = 1020;
}  // namespace ProductSku

// One product of Quorvane's installed on this machine, as its registry key describes it.
struct ProductRecord {
    std::string displayName;
    std::int32_t sku = 0;
    std::uint32_t version = 0;  // major in the high 16 bits, minor in the low 16 bits
    std::string installPath;    // full path of the product's program
    std::string registryKey;    // below the machine-wide root
    bool versionConfirmed = false;

    // Derived from sku by deriveProductTraits().
    int minPlayers = 0;
    int maxPlayers = 0;
    bool isKnown = false;
    std::string productKey;      // the game's link service name, "TAVLO" or "SERVER"
    std::string downloadFolder;  // below the download directory
    std::vector<std::int32_t> aliases;
};

// Fills the fields that follow from the record's sku.
void deriveProductTraits(ProductRecord& record);
// Whether the number is one of the installable games (not the client, not any other product).
bool isGameSku(std::int32_t sku);

}  // namespace tavlo

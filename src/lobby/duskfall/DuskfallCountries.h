#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tavlo {

// The five countries of the side list; SIDE carries a country's index.
inline constexpr int kDuskfallCountryCount = 5;

struct DuskfallCountry {
    std::string_view name;
    int bitmap;     // its side's icon in the user list
    int spawnSide;  // the number the game is told
};

constexpr bool isDuskfallCountry(std::int32_t index) { return index >= 0 && index < kDuskfallCountryCount; }
// The country of an index for which isDuskfallCountry holds.
const DuskfallCountry& duskfallCountry(int index);

// The user-list icon a received SIDE shows: the first side's for 0 and 1, the second side's for
// any other value, as no country lies beyond the second side's.
int duskfallSideBitmap(std::int32_t side);
// The user-list tag of a SIDE value, "(England)"; "" for a value that names no country.
std::string duskfallCountryTag(std::int32_t side);

}  // namespace tavlo

/*
 * Lists the five countries of the side list with their user-list icon and spawn side, and turns a
 * received SIDE into an icon or a bracketed name tag.
 */
#include "lobby/duskfall/DuskfallCountries.h"

#include <array>

namespace tavlo {
namespace {

constexpr int kFirstSideBitmap = 327;
constexpr int kSecondSideBitmap = 326;

constexpr std::array<DuskfallCountry, kDuskfallCountryCount> kCountries = {{
    {"Russia", kFirstSideBitmap, 0},
    {"Ukraine", kFirstSideBitmap, 2},
    {"England", kSecondSideBitmap, 1},
    {"Germany", kSecondSideBitmap, 3},
    {"France", kSecondSideBitmap, 4},
}};

}  // namespace

const DuskfallCountry& duskfallCountry(int index) { return kCountries[static_cast<std::size_t>(index)]; }

int duskfallSideBitmap(std::int32_t side)
{
    return isDuskfallCountry(side) ? duskfallCountry(side).bitmap : kSecondSideBitmap;
}

std::string duskfallCountryTag(std::int32_t side)
{
    if (!isDuskfallCountry(side))
        return {};
    // A value naming no country gets no tag; index 2 gives "(England)".
    return "(" + std::string(duskfallCountry(side).name) + ")";
}

}  // namespace tavlo

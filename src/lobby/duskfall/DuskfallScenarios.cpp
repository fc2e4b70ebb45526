/*
 * Holds the built-in Duskfall scenario titles in one constant table, the standard scenarios first
 * and the expansion's after them. The table is handed out as a span of either the standard rows or
 * all rows. It also checks whether a scenario name may travel quoted in an option string and as a
 * line of the spawn text.
 */
#include "lobby/duskfall/DuskfallScenarios.h"

#include <array>

namespace tavlo {
namespace {

// The standard titles fill the first kStandardScenarioCount slots, so the standard list is always
// a prefix of the full list. The array's declared size is the sum of both counts.
constexpr std::array<std::string_view, kStandardScenarioCount + kExpansionScenarioCount> kTitles = {
    // The standard scenarios.
    "Frozen Crossing", "Harbour at Dawn", "Twin Bridges", "The Long Valley", "Ore Fields East", "Birchwood Stand",
    "Red Quarry", "Coastal Watch", "Marsh Convoy", "Lakeside Depot", "Iron Ridge", "River Fork", "Northern Pass",
    "Windmill Hill", "Grey Plains", "Stone Causeway", "Pine Island", "Border Town", "Old Mill Road", "Shallow Ford",
    "Signal Tower", "Cliffside Guns", "Silent Orchard", "Last Light",
    // The expansion's scenarios.
    "Amber Steppe", "Ashfall Basin", "Badger Hollow", "Barley Flats", "Bellwether Point", "Black Pines",
    "Bleak Moor", "Bramble Gate", "Brass Harbour", "Broken Dam", "Cinder Road", "Clay Pits", "Cobalt Shore",
    "Cold Harbour Line", "Copper Kettle", "Crane Island", "Crooked Creek", "Crowfoot Ridge", "Dagger Bay",
    "Deep Snow", "Dogwood Junction", "Dry Canal", "Dune Sea", "Dusk Patrol", "Eastern Gate", "Elm Row",
    "Ember Valley", "Fallow Fields", "Fen Crossing", "Fir Hollow", "Flint Hills", "Fog Harbour",
    "Forgotten Airfield", "Fox Run", "Glacier Rim", "Goat Track", "Granite Steps", "Green Delta", "Gull Rock",
    "Hammer Falls", "Hawk Plateau", "Hazel Wood", "Heather Heights", "Hidden Cove", "High Tundra", "Hollow Oak",
    "Icebreaker", "Inland Sea", "Juniper Bend", "Kestrel Field", "Lantern Bay", "Larch Valley", "Lead Mine",
    "Linden Square", "Lonely Lighthouse", "Low Country", "Magpie Ridge", "Maple Ford", "Mill Pond",
    "Misty Narrows", "Moss Bank", "Nettle Lane", "Night Convoy", "North Star Depot", "Oak Barrens", "Old Railway",
    "Otter Creek", "Pale Lake", "Peat Bog", "Pebble Beach", "Pike Channel", "Quiet Hamlet", "Rail Yard",
    "Raven Cliffs", "Reed Marsh", "Rime Fields", "Rolling Downs", "Rust Belt", "Salt Works", "Sand Spit",
    "Scrap Heap", "Sedge Meadow", "Shale Quarry", "Sheep Walk", "Slate Harbour", "Sleet Pass", "Smoke Valley",
    "Snowmelt", "Sorrel Hill", "Spruce Line", "Steel Foundry", "Storm Coast", "Sunken Village", "Tar Pits",
    "Thistle Down", "Thorn Hedge", "Tin Valley", "Twin Lakes", "Upper Reaches", "Viper Gorge", "Walnut Grove",
    "Wasteland Run", "Water Tower", "West Wall", "Willow Bend", "Wolf Plain",
};

}  // namespace

std::span<const std::string_view> duskfallScenarioTitles(bool withExpansion)
{
    // first() only shortens the span: without the expansion the first 24 rows come back, with it
    // the whole table. The views point into the static array and so stay valid for the program's
    // life.
    return std::span<const std::string_view>(kTitles).first(withExpansion ? kTitles.size()
                                                                          : kStandardScenarioCount);
}

bool isTravellingScenarioName(std::string_view name)
{
    // A 40-byte field that needs a terminator leaves 39 bytes, so a 40-byte name is refused. An
    // empty name passes every check and is accepted.
    if (name.size() > kMaxScenarioNameLength)
        return false;
    for (const char c : name) {
        // Where char is signed, the cast keeps bytes 0x80 and above from turning negative.
        // Non-ASCII bytes therefore pass instead of being caught by the 0x20 test.
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7f || c == '\'' || c == '=' || c == ':')
            return false;
    }
    return true;
}

}  // namespace tavlo

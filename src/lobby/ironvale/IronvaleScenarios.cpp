/*
 * Holds the two scenario tables as compile-time arrays and looks rows up by scenario number. It
 * also tells, from the game's folder, which table applies: the expansion archive being present
 * makes the install type 1.
 */
#include "lobby/ironvale/IronvaleScenarios.h"

#include "platform/Paths.h"

#include <array>

namespace tavlo {
namespace {

constexpr const char* kExpansionArchive = "xp-001.pak";

constexpr std::array<IronvaleScenario, 27> kExpansion = {{
    {1, "Border Skirmish"},    {2, "Twin Rivers"},      {3, "Ashen Plateau"},   {4, "Quarry Run"},
    {5, "Frostline"},          {6, "The Narrows"},      {7, "Copper Basin"},    {8, "Old Harbour"},
    {9, "Ridge of Cinders"},   {10, "Salt Flats"},      {50, "Verdite Fields"}, {51, "Sunken Causeway"},
    {52, "Glasswood"},         {60, "Northern Reach"},  {61, "Obsidian Pass"},  {62, "Stormwatch"},
    {70, "Vantor Outpost"},    {71, "Skarn Foothills"}, {72, "Crossroads"},     {73, "Highland Siege"},
    {74, "Marsh Lanterns"},    {75, "Iron Delta"},      {77, "Four Corners"},   {90, "Last Bastion"},
    {96, "Grand Melee"},       {97, "Island Chain"},    {98, "Canyon Relay"},
}};

// Each number is looked up in kExpansion, and standardTable copies the matching row in this order.
constexpr std::array<std::int32_t, 16> kStandardNumbers = {1, 2, 3, 4, 5, 6, 7, 8, 9, 70, 71, 72, 73, 74, 77, 96};

// The standard rows take their titles from the expansion table, so that a number never has
// two titles.
constexpr std::array<IronvaleScenario, 16> standardTable()
{
    std::array<IronvaleScenario, 16> table{};
    // Each standard number scans the whole expansion table. For example, entry 9, number 70,
    // copies {70, "Vantor Outpost"} into row 9.
    for (std::size_t i = 0; i < kStandardNumbers.size(); ++i)
        for (const IronvaleScenario& scenario : kExpansion)
            if (scenario.number == kStandardNumbers[i])
                table[i] = scenario;
    return table;
}

constexpr std::array<IronvaleScenario, 16> kStandard = standardTable();

}  // namespace

std::span<const IronvaleScenario> ironvaleScenarios(bool expansion)
{
    // Both arrays have static storage, so the returned span stays valid for the program's life.
    if (expansion)
        return kExpansion;
    return kStandard;
}

int scenarioRow(std::span<const IronvaleScenario> table, std::int32_t number)
{
    // A linear scan where the first match wins. 70 is row 9 of the standard table and row 16 of
    // the expansion table, while 50 gives -1 in the standard one.
    for (std::size_t row = 0; row < table.size(); ++row)
        if (table[row].number == number)
            return static_cast<int>(row);
    return -1;
}

int ironvaleInstallType(const std::string& gameFolder)
{
    // An empty folder yields 0 without touching the file system.
    return !gameFolder.empty() && fileExists(joinPath(gameFolder, kExpansionArchive)) ? 1 : 0;
}

}  // namespace tavlo

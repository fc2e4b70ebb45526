/*
 * Builds and varies an Ironvale host's lobby settings as option strings. full writes a quoted
 * player-name item and then every setting as a CODE=VALUE item. changeOne picks one setting at
 * random, moves it to another legal value with otherThan and returns only the items that describe
 * that change. Both go through optionItem, so every item has the same form.
 */
#include "IronvaleOptions.h"

#include <algorithm>
#include <array>

namespace chatd {
namespace {

constexpr const char* kName = "PNAM";
constexpr const char* kSide = "SIDE";
constexpr const char* kColour = "COLR";
constexpr const char* kUnitCount = "UCNT";
constexpr const char* kTechLevel = "TLVL";
constexpr const char* kCredits = "CRED";
constexpr const char* kBases = "BASE";
constexpr const char* kCrates = "CRAT";
constexpr const char* kVerdite = "VRDT";
constexpr const char* kAiMode = "ARTI";
constexpr const char* kScenario = "SCEN";
constexpr const char* kInstallType = "TYPE";

constexpr int kColours = 6;
constexpr int kAiModes = 3;
constexpr int kMaxTechLevel = 7;
// Unit count ranges: bases leave room for fewer units.
constexpr int kMaxUnitsWithBases = 12;
// Without bases at least one unit is kept, so the range is 1 to 50; with bases it is 0 to 12, as
// the Units and Bases cases of changeOne apply them.
constexpr int kMaxUnitsWithoutBases = 50;
// Credits move in steps a player would pick on the slider.
constexpr int kCreditStep = 500;
// Credits therefore run from 1 * 500 = 500 to 19 * 500 = 9500.
constexpr int kMaxCreditSteps = 19;
// Scenario numbers of the standard table, the one list a host without the expansion offers.
constexpr std::array<int, 16> kStandardScenarios = {1, 2, 3, 4, 5, 6, 7, 8, 9, 70, 71, 72, 73, 74, 77, 96};

}  // namespace

std::string IronvaleOptions::full(const std::string& playerName) const
{
    // The name is quoted and comes first. Every item, the last included, is followed by one space,
    // so the text ends in a space. installType is written here but changeOne never changes it.
    std::string text = std::string(kName) + "='" + playerName + "' ";
    for (const auto& [code, value] : {std::pair{kSide, side}, {kColour, colour}, {kUnitCount, unitCount},
                                      {kTechLevel, techLevel}, {kCredits, credits}, {kBases, bases},
                                      {kCrates, crates}, {kVerdite, verdite}, {kAiMode, aiMode},
                                      {kScenario, scenario}, {kInstallType, installType}})
        text += optionItem(code, value) + " ";
    return text;
}

std::vector<std::string> IronvaleOptions::changeOne(std::mt19937& random)
{
    enum Change { Side, Colour, Units, Tech, Credits, Bases, Crates, Verdite, Ai, Scenario, Count };
    // Count is the number of choices, so each of the ten settings is equally likely.
    switch (std::uniform_int_distribution<int>(0, Count - 1)(random)) {
    case Side:
        side = 1 - side;
        return {optionItem(kSide, side)};
    case Colour:
        colour = otherThan(colour, 0, kColours - 1, random);
        return {optionItem(kColour, colour)};
    case Units:
        // Without bases the low end is 1, the same floor the Bases case applies.
        unitCount = bases ? otherThan(unitCount, 0, kMaxUnitsWithBases, random)
                          : otherThan(unitCount, 1, kMaxUnitsWithoutBases, random);
        return {optionItem(kUnitCount, unitCount)};
    case Tech:
        techLevel = otherThan(techLevel, 1, kMaxTechLevel, random);
        return {optionItem(kTechLevel, techLevel)};
    case Credits:
        // Works in slider steps. For example, 3000 is step 6; otherThan(6, 1, 19) yields a step
        // from 1 to 19 other than 6, and step 9 gives back 4500.
        credits = otherThan(credits / kCreditStep, 1, kMaxCreditSteps, random) * kCreditStep;
        return {optionItem(kCredits, credits)};
    case Bases:
        bases = 1 - bases;
        // Clamps the count into the new range before both items are returned. Switching bases on
        // turns 30 units into 12, and switching them off turns 0 units into 1. The count item is
        // listed before the bases item.
        unitCount = bases ? std::min(unitCount, kMaxUnitsWithBases) : std::max(unitCount, 1);
        return {optionItem(kUnitCount, unitCount), optionItem(kBases, bases)};
    case Crates:
        crates = 1 - crates;
        return {optionItem(kCrates, crates)};
    case Verdite:
        verdite = 1 - verdite;
        return {optionItem(kVerdite, verdite)};
    case Ai:
        // Cycles 0, 1, 2 and back to 0 instead of jumping at random.
        aiMode = (aiMode + 1) % kAiModes;
        return {optionItem(kAiMode, aiMode)};
    default: {  // Scenario
        auto at = std::find(kStandardScenarios.begin(), kStandardScenarios.end(), scenario);
        // A scenario outside the standard table is treated as index 0, so the pick can then be any
        // standard scenario except 1.
        int index = at == kStandardScenarios.end() ? 0 : static_cast<int>(at - kStandardScenarios.begin());
        scenario = kStandardScenarios[otherThan(index, 0, static_cast<int>(kStandardScenarios.size()) - 1, random)];
        return {optionItem(kScenario, scenario)};
    }
    }
}

}  // namespace chatd

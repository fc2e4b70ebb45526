/*
 * Keeps a Duskfall host's lobby settings and turns them into the option items the host sends. full
 * writes the whole set, with the player name first and the scenario last. changeOne alters one
 * randomly chosen setting and returns only the items that changed. Numbers go out through
 * optionItem and names through quoted, and changeOne keeps bases, capture the flag and the unit
 * count consistent with each other.
 */
#include "DuskfallOptions.h"

#include <algorithm>

namespace chatd {
namespace {

constexpr const char* kName = "PNAM";
constexpr const char* kCountry = "SIDE";
constexpr const char* kColour = "COLR";
constexpr const char* kUnitCount = "UCNT";
constexpr const char* kTechLevel = "TLVL";
constexpr const char* kCredits = "CRED";
constexpr const char* kAiPlayers = "AI";
constexpr const char* kBases = "BASE";
constexpr const char* kCrates = "CRAT";
constexpr const char* kOreRegen = "ORE";
constexpr const char* kCaptureFlag = "FLAG";
constexpr const char* kShroud = "SHAD";
constexpr const char* kScenario = "SCEN";

// Countries are numbered 0 to kCountries - 1, and colours run from kFirstColour to kLastColour.
constexpr int kCountries = 5;
constexpr int kFirstColour = 8;
constexpr int kLastColour = 15;
constexpr int kMaxTechLevel = 10;
constexpr int kMaxAiPlayers = 6;
// Unit count ranges: bases leave room for fewer units.
constexpr int kMaxUnitsWithBases = 12;
// With bases the unit count may be 0 to 12; without them it is 1 to 50, so a game without bases is
// never left with no units.
constexpr int kMaxUnitsWithoutBases = 50;
// Credits move in the slider's steps.
constexpr int kCreditStep = 1000;
// Credits run from 0 to kMaxCreditSteps * kCreditStep, which is 10000.
constexpr int kMaxCreditSteps = 10;

// Wraps the text in single quotes so a name with spaces stays one item: quoted(kScenario, "Twin
// Bridges") gives SCEN='Twin Bridges'.
std::string quoted(const char* code, const std::string& text) { return std::string(code) + "='" + text + "'"; }

}  // namespace

const std::vector<std::string>& DuskfallOptions::scenarios()
{
    // Built once on first use. changeOne finds the current scenario by its position here, and the
    // constructor starts on the first name.
    static const std::vector<std::string> names = {"Frozen Crossing", "Harbour at Dawn", "Twin Bridges",
                                                   "Iron Ridge",      "Grey Plains",     "Last Light",
                                                   "Gullwing Estuary"};
    return names;
}

DuskfallOptions::DuskfallOptions() : scenario(scenarios().front()) {}

std::string DuskfallOptions::full(const std::string& playerName) const
{
    std::string text = quoted(kName, playerName) + " ";
    // Items keep this fixed order, and each one is followed by a space, the last one too.
    for (const auto& [code, value] :
         {std::pair{kCountry, country}, {kColour, colour}, {kUnitCount, unitCount}, {kTechLevel, techLevel},
          {kCredits, credits}, {kAiPlayers, aiPlayers}, {kBases, bases}, {kCrates, crates}, {kOreRegen, oreRegen},
          {kCaptureFlag, captureFlag}, {kShroud, shroud}})
        text += optionItem(code, value) + " ";
    return text + quoted(kScenario, scenario) + " ";
}

std::vector<std::string> DuskfallOptions::changeOne(std::mt19937& random)
{
    enum Change { Country, Colour, Units, Tech, Credits, Ai, Bases, Crates, Ore, Flag, Shroud, Scenario, Count };
    std::vector<std::string> items;
    // Switching bases on caps the unit count at 12, and switching them off raises 0 to 1, so the
    // count fits the new range. For example, 30 units without bases become 12 when the flag forces
    // bases on. UCNT is pushed before BASE.
    auto setBases = [&](int on) {
        bases = on;
        unitCount = on ? std::min(unitCount, kMaxUnitsWithBases) : std::max(unitCount, 1);
        items.push_back(optionItem(kUnitCount, unitCount));
        items.push_back(optionItem(kBases, bases));
    };
    // Each of the twelve kinds of change is equally likely; Count itself is never drawn.
    switch (std::uniform_int_distribution<int>(0, Count - 1)(random)) {
    case Country:
        country = otherThan(country, 0, kCountries - 1, random);
        return {optionItem(kCountry, country)};
    case Colour:
        colour = otherThan(colour, kFirstColour, kLastColour, random);
        return {optionItem(kColour, colour)};
    case Units:
        unitCount = bases ? otherThan(unitCount, 0, kMaxUnitsWithBases, random)
                          : otherThan(unitCount, 1, kMaxUnitsWithoutBases, random);
        return {optionItem(kUnitCount, unitCount)};
    case Tech:
        techLevel = otherThan(techLevel, 1, kMaxTechLevel, random);
        return {optionItem(kTechLevel, techLevel)};
    case Credits:
        // Works in whole steps: 10000 credits is step 10, the new step is chosen in 0..10 and
        // multiplied back, so credits stay a multiple of 1000.
        credits = otherThan(credits / kCreditStep, 0, kMaxCreditSteps, random) * kCreditStep;
        return {optionItem(kCredits, credits)};
    case Ai:
        aiPlayers = otherThan(aiPlayers, 0, kMaxAiPlayers, random);
        return {optionItem(kAiPlayers, aiPlayers)};
    case Bases:
        // Capture the flag needs bases, so turning bases off clears the flag first: from bases 1
        // and flag 1 the items are FLAG=0, UCNT, BASE=0.
        if (bases && captureFlag) {
            captureFlag = 0;
            items.push_back(optionItem(kCaptureFlag, captureFlag));
        }
        setBases(1 - bases);
        return items;
    case Crates:
        crates = 1 - crates;
        return {optionItem(kCrates, crates)};
    case Ore:
        oreRegen = 1 - oreRegen;
        return {optionItem(kOreRegen, oreRegen)};
    case Flag:
        captureFlag = 1 - captureFlag;
        items.push_back(optionItem(kCaptureFlag, captureFlag));
        // Turning the flag on without bases also turns bases on, which adds UCNT and BASE after
        // FLAG=1.
        if (captureFlag && !bases)
            setBases(1);
        return items;
    case Shroud:
        shroud = 1 - shroud;
        return {optionItem(kShroud, shroud)};
    default: {  // Scenario
        const std::vector<std::string>& names = scenarios();
        auto at = std::find(names.begin(), names.end(), scenario);
        // A scenario not in the list counts as the first one.
        int index = at == names.end() ? 0 : static_cast<int>(at - names.begin());
        scenario = names[static_cast<std::size_t>(otherThan(index, 0, static_cast<int>(names.size()) - 1, random))];
        return {quoted(kScenario, scenario)};
    }
    }
}

}  // namespace chatd

#pragma once

#include "lobby/SliderRange.h"
#include "lobby/ironvale/IronvaleCodes.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace tavlo {

// The host's three numbers, each a slider with an edit box.
enum class IronvaleValue { UnitCount, TechLevel, Credits };
inline constexpr int kIronvaleValueCount = 3;
inline constexpr std::array<IronvaleValue, kIronvaleValueCount> kIronvaleValues = {
    IronvaleValue::UnitCount, IronvaleValue::TechLevel, IronvaleValue::Credits};

// The host's four option buttons.
enum class IronvaleToggle { Bases, Crates, Verdite, AI };
inline constexpr int kIronvaleToggleCount = 4;
inline constexpr std::array<IronvaleToggle, kIronvaleToggleCount> kIronvaleToggles = {
    IronvaleToggle::Bases, IronvaleToggle::Crates, IronvaleToggle::Verdite, IronvaleToggle::AI};

namespace IronvaleAiMode {
constexpr int Off = 0;
constexpr int On = 1;
constexpr int CaptureTheFlag = 2;
}  // namespace IronvaleAiMode

// The ranges the host's values are accepted in. The unit count's range follows the bases.
inline constexpr SliderRange kUnitsWithBases{0, 12, 1};
inline constexpr SliderRange kUnitsWithoutBases{1, 50, 10};
inline constexpr SliderRange kTechLevelRange{1, 7, 1};
inline constexpr SliderRange kCreditsRange{0, 9999, 1000};
// Characters the host's edit boxes take: unit count, tech level, credits.
inline constexpr std::size_t kValueBoxLength[kIronvaleValueCount] = {2, 1, 4};

// Every value a host may hold, whatever its bases.
constexpr SliderRange widestRange(IronvaleValue value)
{
    constexpr SliderRange ranges[] = {{kUnitsWithBases.minimum, kUnitsWithoutBases.maximum, 1}, kTechLevelRange,
                                      kCreditsRange};
    return ranges[static_cast<int>(value)];
}

constexpr IronvaleCode codeOf(IronvaleValue value)
{
    constexpr IronvaleCode codes[] = {IronvaleCode::UCNT, IronvaleCode::TLVL, IronvaleCode::CRED};
    return codes[static_cast<int>(value)];
}

constexpr IronvaleCode codeOf(IronvaleToggle toggle)
{
    constexpr IronvaleCode codes[] = {IronvaleCode::BASE, IronvaleCode::CRAT, IronvaleCode::VRDT, IronvaleCode::ARTI};
    return codes[static_cast<int>(toggle)];
}

// The value or toggle that a code carries; false for the other codes.
constexpr bool valueOf(IronvaleCode code, IronvaleValue& value)
{
    for (const IronvaleValue each : kIronvaleValues)
        if (codeOf(each) == code) {
            value = each;
            return true;
        }
    return false;
}

constexpr bool toggleOf(IronvaleCode code, IronvaleToggle& toggle)
{
    for (const IronvaleToggle each : kIronvaleToggles)
        if (codeOf(each) == code) {
            toggle = each;
            return true;
        }
    return false;
}

// How many values a toggle steps through: off and on, and for the AI also capture the flag.
constexpr int valueCount(IronvaleToggle toggle) { return toggle == IronvaleToggle::AI ? 3 : 2; }
constexpr bool isToggleValue(IronvaleToggle toggle, std::int32_t value)
{
    return value >= 0 && value < valueCount(toggle);
}

// The values a game is started with: what the panel shows and what its option strings carry.
struct IronvaleGameSettings {
    int side = 0;
    int colour = 0;
    int unitCount = 6;
    int techLevel = 3;
    int credits = 3000;
    int bases = 1;
    int crates = 0;
    int verdite = 0;
    int aiMode = IronvaleAiMode::Off;
    int scenario = 1;  // the scenario number, not a list row
    bool operator==(const IronvaleGameSettings&) const = default;
};

// What both panels show until something else is chosen or received.
inline constexpr IronvaleGameSettings kIronvaleDefaults{};

constexpr std::array<int, kIronvaleToggleCount> defaultToggles()
{
    return {kIronvaleDefaults.bases, kIronvaleDefaults.crates, kIronvaleDefaults.verdite, kIronvaleDefaults.aiMode};
}

}  // namespace tavlo

#pragma once

#include "lobby/SliderRange.h"
#include "lobby/duskfall/DuskfallCodes.h"
#include "lobby/duskfall/DuskfallColours.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace tavlo {

// The host's four numbers, each a slider with an edit box.
enum class DuskfallValue { UnitCount, TechLevel, Credits, AiPlayers };
inline constexpr int kDuskfallValueCount = 4;
inline constexpr std::array<DuskfallValue, kDuskfallValueCount> kDuskfallValues = {
    DuskfallValue::UnitCount, DuskfallValue::TechLevel, DuskfallValue::Credits, DuskfallValue::AiPlayers};

// The five option switches, in the order of the full string: check boxes on the host's panel,
// labels on the joiner's.
enum class DuskfallSwitch { Bases, Crates, OreRegen, CaptureFlag, Shroud };
inline constexpr int kDuskfallSwitchCount = 5;
inline constexpr std::array<DuskfallSwitch, kDuskfallSwitchCount> kDuskfallSwitches = {
    DuskfallSwitch::Bases, DuskfallSwitch::Crates, DuskfallSwitch::OreRegen, DuskfallSwitch::CaptureFlag,
    DuskfallSwitch::Shroud};
using DuskfallSwitches = std::array<int, kDuskfallSwitchCount>;

// The ranges the host's values are accepted in. The unit count's range follows the bases.
inline constexpr SliderRange kDuskfallUnitsWithBases{0, 12, 1};
inline constexpr SliderRange kDuskfallUnitsWithoutBases{1, 50, 10};
inline constexpr SliderRange kDuskfallTechLevelRange{1, 10, 1};
inline constexpr SliderRange kDuskfallCreditsRange{0, 10000, 1000};
inline constexpr SliderRange kDuskfallAiPlayersRange{0, 6, 1};
// Characters the host's edit boxes take, in the order of DuskfallValue.
inline constexpr std::size_t kDuskfallBoxLength[kDuskfallValueCount] = {2, 2, 5, 1};

// Every value a host may hold, whatever its bases.
constexpr SliderRange widestRange(DuskfallValue value)
{
    constexpr SliderRange ranges[] = {{kDuskfallUnitsWithBases.minimum, kDuskfallUnitsWithoutBases.maximum, 1},
                                      kDuskfallTechLevelRange, kDuskfallCreditsRange, kDuskfallAiPlayersRange};
    return ranges[static_cast<int>(value)];
}

constexpr DuskfallCode codeOf(DuskfallValue value)
{
    constexpr DuskfallCode codes[] = {DuskfallCode::UCNT, DuskfallCode::TLVL, DuskfallCode::CRED, DuskfallCode::AI};
    return codes[static_cast<int>(value)];
}

constexpr DuskfallCode codeOf(DuskfallSwitch option)
{
    constexpr DuskfallCode codes[] = {DuskfallCode::BASE, DuskfallCode::CRAT, DuskfallCode::ORE, DuskfallCode::FLAG,
                                      DuskfallCode::SHAD};
    return codes[static_cast<int>(option)];
}

// The value or switch that a code carries; nothing for the other codes.
constexpr std::optional<DuskfallValue> valueOf(DuskfallCode code)
{
    for (const DuskfallValue each : kDuskfallValues)
        if (codeOf(each) == code)
            return each;
    return std::nullopt;
}

constexpr std::optional<DuskfallSwitch> switchOf(DuskfallCode code)
{
    for (const DuskfallSwitch each : kDuskfallSwitches)
        if (codeOf(each) == code)
            return each;
    return std::nullopt;
}

constexpr bool isSwitchValue(std::int32_t value) { return value == 0 || value == 1; }

using DuskfallValues = std::array<int, kDuskfallValueCount>;

// What the panels show until something else is chosen or received. The host starts with more
// switches on than a joiner shows before the host's options arrive.
inline constexpr DuskfallValues kDuskfallDefaultValues = {0, 10, 10000, 0};
inline constexpr DuskfallSwitches kHostSwitchDefaults = {1, 1, 1, 0, 0};
inline constexpr DuskfallSwitches kJoinerSwitchDefaults = {1, 0, 0, 0, 0};

// The values a game is started with.
struct DuskfallGameSettings {
    int country = 0;
    int colour = kFirstDuskfallColour;
    DuskfallValues values = kDuskfallDefaultValues;
    DuskfallSwitches switches = kHostSwitchDefaults;
    std::string scenario;  // the name the game is told, not a list row
    bool operator==(const DuskfallGameSettings&) const = default;

    int value(DuskfallValue which) const { return values[static_cast<std::size_t>(which)]; }
    int option(DuskfallSwitch which) const { return switches[static_cast<std::size_t>(which)]; }
};

}  // namespace tavlo

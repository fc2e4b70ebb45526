#pragma once

#include "lobby/PanelCaptions.h"
#include "lobby/ironvale/IronvaleSettings.h"

namespace tavlo {

// String-table ids of the texts on Ironvale's panels.
namespace IronvaleText {
constexpr int PlayerInfo = 405;
constexpr int Name = 406;
constexpr int Side = 407;
constexpr int Color = 408;
constexpr int GameSettings = 409;
constexpr int UnitCount = 410;
constexpr int TechLevel = 411;
constexpr int Credits = 412;
constexpr int StartGame = 422;
constexpr int Scenarios = 423;
constexpr int Vantor = 424;
constexpr int Skarn = 425;
constexpr int Scenario = 429;
constexpr int HostsColour = 432;
constexpr int NoOneElse = 438;
}  // namespace IronvaleText

// The texts of the host panel or of the joiner panel, toggle labels included.
bool loadIronvaleCaptions(PanelCaptions& captions, bool hostPanel);
// The label id of a toggle showing `value` (a value the toggle takes).
int toggleLabelId(IronvaleToggle toggle, int value);
// The label id beside a value's slider or field.
constexpr int valueLabelId(IronvaleValue value)
{
    constexpr int ids[kIronvaleValueCount] = {IronvaleText::UnitCount, IronvaleText::TechLevel, IronvaleText::Credits};
    return ids[static_cast<int>(value)];
}

}  // namespace tavlo

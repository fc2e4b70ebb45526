#pragma once

#include "lobby/LobbyTexts.h"
#include "lobby/PanelCaptions.h"
#include "lobby/ironvale/IronvaleSettings.h"

namespace tavlo {

// String-table ids of the texts only Ironvale's panels show; LobbyText has the others.
namespace IronvaleText {
constexpr int Vantor = 424;
constexpr int Skarn = 425;
}  // namespace IronvaleText

// The texts of the host panel or of the joiner panel, toggle labels included.
bool loadIronvaleCaptions(PanelCaptions& captions, bool hostPanel);
// The label id of a toggle showing `value` (a value the toggle takes).
int toggleLabelId(IronvaleToggle toggle, int value);
// The label id beside a value's slider or field.
constexpr int valueLabelId(IronvaleValue value)
{
    constexpr int ids[kIronvaleValueCount] = {LobbyText::UnitCount, LobbyText::TechLevel, LobbyText::Credits};
    return ids[static_cast<int>(value)];
}

}  // namespace tavlo

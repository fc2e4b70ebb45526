#pragma once

#include "lobby/LobbyTexts.h"
#include "lobby/PanelCaptions.h"
#include "lobby/duskfall/DuskfallSettings.h"

namespace tavlo {

// String-table ids of the texts only Duskfall's panels show; LobbyText has the others.
namespace DuskfallText {
constexpr int AiPlayers = 469;
constexpr int GameEntryMissing = 560;
constexpr int RegistryInfoMissing = 561;
}  // namespace DuskfallText

// The texts of the host panel (check box captions) or of the joiner panel (the switches' labels
// for both values).
bool loadDuskfallCaptions(PanelCaptions& captions, bool hostPanel);
// The caption of a switch's check box on the host panel.
int switchCaptionId(DuskfallSwitch option);
// The joiner's label of a switch showing `value` (0 or 1).
int switchLabelId(DuskfallSwitch option, int value);
// The label of a number's slider on the host panel and of its field on the joiner's.
constexpr int valueLabelId(DuskfallValue value)
{
    constexpr int ids[kDuskfallValueCount] = {LobbyText::UnitCount, LobbyText::TechLevel, LobbyText::Credits,
                                              DuskfallText::AiPlayers};
    return ids[static_cast<int>(value)];
}

}  // namespace tavlo

/*
 * Loads the string-table texts an Ironvale host or joiner panel shows into PanelCaptions, and maps
 * each toggle value to the label id shown for it.
 */
#include "lobby/ironvale/IronvaleCaptions.h"

namespace tavlo {
namespace {

// Per toggle, the labels for off, on and (the AI only) capture the flag.
constexpr int kToggleLabels[kIronvaleToggleCount][3] = {
    {LobbyText::BasesOff, LobbyText::BasesOn, 0},
    {LobbyText::CratesOff, LobbyText::CratesOn, 0},
    {418, 417, 0},
    {420, 419, 421},
};

}  // namespace

bool loadIronvaleCaptions(PanelCaptions& captions, bool hostPanel)
{
    using namespace LobbyText;
    if (!captions.load({PlayerInfo, Name, Side, Color, GameSettings, UnitCount, TechLevel, Credits,
                        IronvaleText::Vantor, IronvaleText::Skarn}))
        return false;
    // For each toggle, this loads the labels for the values 0 up to its valueCount in table order.
    // The first failed load ends the whole call with false.
    for (int toggle = 0; toggle < kIronvaleToggleCount; ++toggle)
        for (int value = 0; value < valueCount(static_cast<IronvaleToggle>(toggle)); ++value)
            if (!captions.load({kToggleLabels[toggle][value]}))
                return false;
    return hostPanel ? captions.load({StartGame, Scenarios}) : captions.load({Scenario});
}

// value indexes the label row with no check, so it must be a value the toggle takes and below 3.
int toggleLabelId(IronvaleToggle toggle, int value) { return kToggleLabels[static_cast<int>(toggle)][value]; }

}  // namespace tavlo

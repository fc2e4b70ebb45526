/*
 * Loads the caption texts a Duskfall panel needs and maps each switch to its string-table ids; the
 * tables are indexed by DuskfallSwitch's numeric value, so their rows must follow that enum's
 * order.
 */
#include "lobby/duskfall/DuskfallCaptions.h"

namespace tavlo {
namespace {

// In the order of DuskfallSwitch.
constexpr int kCheckBoxCaptions[kDuskfallSwitchCount] = {504, 506, 505, 507, 508};
// Per switch, the labels for off and on.
constexpr int kSwitchLabels[kDuskfallSwitchCount][2] = {
    {LobbyText::BasesOff, LobbyText::BasesOn},
    {LobbyText::CratesOff, LobbyText::CratesOn},
    {485, 484},
    {471, 470},
    {501, 500},
};

}  // namespace

bool loadDuskfallCaptions(PanelCaptions& captions, bool hostPanel)
{
    using namespace LobbyText;
    if (!captions.load({PlayerInfo, Name, Side, Color, GameSettings, UnitCount, TechLevel, Credits,
                        DuskfallText::AiPlayers}))
        return false;
    for (const DuskfallSwitch option : kDuskfallSwitches) {
        // The host shows one check box caption per switch, the joiner both of its labels, off then
        // on.
        const bool loaded = hostPanel ? captions.load({switchCaptionId(option)})
                                      : captions.load({switchLabelId(option, 0), switchLabelId(option, 1)});
        if (!loaded)
            return false;
    }
    return hostPanel ? captions.load({StartGame, Scenarios}) : captions.load({Scenario});
}

int switchCaptionId(DuskfallSwitch option) { return kCheckBoxCaptions[static_cast<int>(option)]; }

// Any non-zero value picks the on label, so 5 reads as on.
int switchLabelId(DuskfallSwitch option, int value) { return kSwitchLabels[static_cast<int>(option)][value != 0]; }

}  // namespace tavlo

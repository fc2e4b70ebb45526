/*
 * Loads the captions a Larkspur lobby panel needs: the set every panel uses, then the start-game
 * text only when the panel is the host's.
 */
#include "lobby/larkspur/LarkspurText.h"

namespace tavlo {

bool loadLarkspurCaptions(PanelCaptions& captions, bool hostPanel)
{
    using namespace LarkspurText;
    if (!captions.load({PlayerInfo, Name, GameSettings, Timeout}))
        return false;
    return !hostPanel || captions.load({StartGame});
}

}  // namespace tavlo

/*
 * Handles the version reply and the banner selection; any other event is returned as NotHandled so
 * the dispatcher goes on to the next group.
 */
#include "app/AppMessages.h"
#include "app/EventHandlers.h"
#include "app/LobbyPanels.h"
#include "app/MainContext.h"
#include "chatui/Banner.h"

namespace tavlo {
namespace {

void versionReply(MainContext& context, const std::string& text)
{
    AppState& state = context.state;
    // Any answer ends the channel search, so its timer and attempt count are reset whether or not
    // the check passed.
    context.loop().killTimer(kChannelSearchTimer);
    state.searchAttempts = 0;
    // A failed check drops the waiting join and the game-channel flag, so nothing is joined or
    // hosted.
    if (!context.versionCheck().handleCheckAnswer(text)) {
        state.joinPending = false;
        state.inGameChannel = false;
        return;
    }
    if (!state.connected) {
        state.identityConfirmed = true;
        context.connect(4);
    }
    // When a create is pending it takes precedence: the saved channel is rejoined only when no
    // create waits and the user is not already in a channel.
    if (!state.inChannel && state.joinPending && !state.createPending)
        context.channelJoin().rejoinSavedChannel();
    else if (state.createPending)
        context.lobby().hostGame(state.currentProduct);
}

}  // namespace

EventOutcome handleVersionEvent(MainContext& context, ServerEvent event, std::string& text)
{
    switch (event) {
    case ServerEvent::versionReply:
        versionReply(context, text);
        break;
    case ServerEvent::bannerSelect:
        // A zero bitmap leaves the current banner as it is.
        if (const int bitmap = bannerBitmap(text))
            context.setBanner(bitmap);
        break;
    default:
        return EventOutcome::NotHandled;
    }
    return EventOutcome::Done;
}

}  // namespace tavlo

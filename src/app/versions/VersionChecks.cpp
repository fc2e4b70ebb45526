/*
 * Connects the server's version and banner replies to the update logic and carries out what it
 * decides. route registers both handlers. A version reply stops the channel-search timer and hands
 * the text to the VersionCheck; then it either drops the pending join and tells the game side of
 * the refusal, or confirms the connection and resumes whatever was waiting. The UpdateHost
 * overrides are how the VersionCheck calls back, and each forwards to the session, channel, game
 * or game link given at construction.
 */
#include "app/versions/VersionChecks.h"

#include "app/common/AppMessages.h"
#include "app/common/ChannelControl.h"
#include "app/common/ClientParts.h"
#include "app/common/EventRoutes.h"
#include "app/common/GameControl.h"
#include "app/common/GameLink.h"
#include "app/common/SessionControl.h"
#include "app/frontend/AppServices.h"
#include "app/frontend/WindowChrome.h"
#include "chatui/Banner.h"
#include "net/ServerConnection.h"
#include "platform/EventLoop.h"
#include "settings/Configuration.h"

namespace tavlo {

// check_ is declared after the references it calls back through *this, so those are bound before
// it is built.
VersionChecks::VersionChecks(ClientParts& parts, SessionControl& session, ChannelControl& channel, GameControl& game,
                             GameLink& link)
    : parts_(parts),
      session_(session),
      channel_(channel),
      game_(game),
      link_(link),
      check_(parts.products, parts.ui, *this, parts.services.installer, parts.services.configuration.supportAddress)
{
}

void VersionChecks::route(EventRoutes& routes)
{
    routes.route(ServerEvent::versionReply, 0, [this](std::string& text) {
        versionReply(text);
        return EventOutcome::Done;
    });
    routes.route(ServerEvent::bannerSelect, 0, [this](std::string& text) {
        // bannerBitmap gives 0 for any text outside 1 to 4, so such a reply changes nothing; "2"
        // selects bitmap 341.
        if (const int bitmap = bannerBitmap(text))
            parts_.chrome.setBanner(bitmap);
        return EventOutcome::Done;
    });
}

void VersionChecks::versionReply(const std::string& text)
{
    parts_.loop.killTimer(kChannelSearchTimer);
    if (!check_.handleCheckAnswer(text)) {
        channel_.dropPendingJoin();
        game_.versionRefused();
        return;
    }
    // Only the first accepted answer of a connection confirms it; later answers skip this.
    if (!session_.connected())
        session_.connectConfirmed();
    // The saved channel is rejoined only when no game creation is pending. With both a join and a
    // create pending, hosting resumes and the join is left as it was.
    if (!channel_.inChannel() && channel_.joinPending() && !game_.createPending())
        channel_.rejoinSavedChannel();
    else if (game_.createPending())
        game_.resumeHosting();
}

bool VersionChecks::sendVersionCheck(std::int32_t sku, std::uint32_t version)
{
    ServerConnection* connection = session_.connection();
    // False when the session has no connection object, as well as when the send fails.
    return connection && connection->versionCheck(sku, version);
}

bool VersionChecks::isGameRunning(const std::string& serviceName) { return link_.isGameRunning(serviceName); }

void VersionChecks::disconnect() { session_.disconnect(); }

void VersionChecks::closeConnection() { session_.closeConnection(); }

void VersionChecks::resetFailedJoin() { channel_.joinFailed(); }

void VersionChecks::dropPendingRequest()
{
    channel_.dropPendingJoin();
    game_.dropPendingCreate();
}

// Ends the run by quitting the event loop with status 0.
void VersionChecks::closeMainWindow() { parts_.loop.quit(0); }

}  // namespace tavlo

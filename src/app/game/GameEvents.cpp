/*
 * Registers handlers for the server's game-channel events and holds the logic behind them. A
 * game-join line is split into words by parseGameJoin. GameEvents::gameJoined then updates the
 * channel list and the user list, and for the user's own join it opens the joiner lobby and closes
 * the progress display. Option strings and the game start go straight to GameChannel. GameEvents
 * holds only references, so each copy captured by a route lambda acts on the same shared objects,
 * and those objects must outlive the routes.
 */
#include "app/game/GameEvents.h"

#include "app/common/AppMessages.h"
#include "app/common/ChannelControl.h"
#include "app/common/ClientParts.h"
#include "app/common/EventRoutes.h"
#include "app/common/LinesHold.h"
#include "app/common/SessionControl.h"
#include "app/common/StatusIds.h"
#include "app/frontend/AppServices.h"
#include "app/frontend/DialogRunner.h"
#include "app/frontend/MessageOperations.h"
#include "app/frontend/WindowChrome.h"
#include "app/game/GameChannel.h"
#include "chatui/ChannelList.h"
#include "chatui/NameKey.h"
#include "chatui/TopicPane.h"
#include "chatui/UserList.h"
#include "net/LineWords.h"
#include "lobby/larkspur/LarkspurPlayerDialog.h"
#include "net/ServerConnection.h"
#include "platform/EventLoop.h"
#include "platform/Paths.h"
#include "platform/TextBounds.h"
#include "update/InstalledProducts.h"
#include "update/KnownGames.h"
#include "update/ProductRecord.h"

#include <cstdio>

namespace tavlo {
namespace {

constexpr int kNoTopicId = 490;
constexpr int kPlayerLimitsId = 489;
// Each extra player's name entered in the site-players dialog is cut by boundedText to
// kSubNameLimit, and each of their texts to kSubTextLimit, before the user list stores them.
constexpr std::size_t kSubNameLimit = 12;
constexpr std::size_t kSubTextLimit = 255;
// "nick min max product boardFlag sitePlayers tournament :#channel"
constexpr int kGameJoinWords = 8;

// nick and channel are string views, so a GameJoin is used only within the call that parsed it;
// gameJoined copies the nick where it has to be kept.
struct GameJoin {
    std::string_view nick;
    int minPlayers = 0;
    int maxPlayers = 0;
    int product = 0;
    int sitePlayers = 0;
    int tournament = 0;
    std::string_view channel;
};

// "nick min max product boardFlag sitePlayers tournament :#channel"
GameJoin parseGameJoin(std::string_view text)
{
    // Example: "ann 2 4 7 0 1 0 :#games" gives nick ann, minPlayers 2, maxPlayers 4, product 7,
    // sitePlayers 1, tournament 0 and channel #games.
    LineWords words(lineContent(text));
    GameJoin join;
    join.nick = words.next();
    join.minPlayers = leadingNumber(words.next());
    join.maxPlayers = leadingNumber(words.next());
    join.product = leadingNumber(words.next());
    // The fifth word, the board flag, is read and dropped so that the later words land in the
    // right fields.
    words.next();
    join.sitePlayers = leadingNumber(words.next());
    join.tournament = leadingNumber(words.next());
    join.channel = withoutColon(words.next());
    return join;
}

struct GameEvents {
    ClientParts& parts;
    GameChannel& game;
    ChannelControl& channel;
    SessionControl& session;

    // The further players at this computer, asked inside the dispatcher; the lines that arrive
    // meanwhile wait for the dialog.
    void runSitePlayers(const GameJoin& join) const
    {
        // The dialog gets the board game's install folder, or an empty string when that game is
        // not installed.
        const ProductRecord* installed = parts.products.find(ProductSku::Larkspur);
        LarkspurPlayerDialog dialog(parts.ui, join.sitePlayers, join.nick,
                                    installed ? directoryOf(installed->installPath) : std::string());
        bool ran = false;
        {
            // The block ends the hold as soon as the dialog returns, so the user-list updates
            // below run with the hold released.
            const LinesHold::Scope held(parts.hold);
            ran = parts.services.dialogs.runLarkspurPlayerDialog(dialog);
        }
        // Nothing is added when the dialog did not run or no names were entered.
        if (!ran || dialog.names().empty())
            return;
        std::vector<std::string> names = dialog.names();
        std::vector<std::string> texts = dialog.aiPaths();
        for (auto& name : names)
            name = boundedText(name, kSubNameLimit);
        for (auto& text : texts)
            text = boundedText(text, kSubTextLimit);
        // The extra players are added as sub-entries under the joining user's own nick.
        parts.users.addSubEntries(join.nick, names);
        parts.users.setSubEntryTexts(join.nick, names, texts);
    }

    // Shows the game's display name, or an empty string for an unknown product, together with the
    // connection's topic and the player limits. StopDispatch is returned when the topic pane lacks
    // its string resources.
    EventOutcome showLobbyInfo(const GameJoin& join, int product) const
    {
        const ProductRecord* record = parts.knownGames.find(product);
        const ServerConnection* connection = session.connection();
        const std::string topic = connection ? connection->topic() : std::string();
        if (!parts.topic.showLobbyInfo(record ? record->displayName : std::string(), topic, join.minPlayers,
                                       join.maxPlayers)) {
            parts.messages.stringResourcesMissing();
            return EventOutcome::StopDispatch;
        }
        return EventOutcome::Done;
    }

    EventOutcome gameJoined(std::string_view text) const
    {
        const GameJoin join = parseGameJoin(text);
        // A product with an alias is handled as the product it maps to; a result of 0 from
        // mapAlias means there is no alias, and the raw number is kept.
        const int mapped = parts.knownGames.mapAlias(join.product);
        const int product = mapped != 0 ? mapped : join.product;
        // The channel list is told of the join only when the channel word starts with '#'.
        if (join.channel.starts_with('#'))
            parts.channels.userJoined(join.channel, product, join.tournament);
        const bool own = session.isOwnNickname(join.nick);
        if (own) {
            channel.dropPendingJoin();
            // The joiner lobby opens only on the first own join, not when the user is already in a
            // game channel; the progress display, if shown, takes its last step and closes.
            if (!game.inGameChannel()) {
                channel.setOperator(false);
                game.openJoinerPanel(product, join.tournament != 0);
                if (parts.chrome.progress()) {
                    parts.chrome.advanceProgress(1);
                    parts.chrome.closeProgress();
                }
            }
        }
        if (channel.inChannel()) {
            parts.users.addUser(join.nick);
            // The site-players dialog runs only for the user's own join to the board game with at
            // least one further player at the site.
            if (own && product == ProductSku::Larkspur && join.sitePlayers > 0)
                runSitePlayers(join);
        }
        // Only a host who is operator hears of other users joining; the user's own join is left
        // out.
        if (channel.iAmOperator() && game.lobby().hasHostPanel() && !own)
            game.lobby().userJoined(std::string(join.nick));
        EventOutcome outcome = EventOutcome::Done;
        if (game.inGameChannel()) {
            game.refreshOwnEntry();
            outcome = showLobbyInfo(join, product);
        }
        // The title is refreshed even when showLobbyInfo returned StopDispatch.
        channel.refreshTitle();
        return outcome;
    }

    // Only while the search for the saved game channel runs after a game.
    void channelCheckReply() const
    {
        if (!game.searchingChannel())
            return;
        // While the saved channel is missing from the channel list, a new list is requested and
        // the next reply checks again.
        if (parts.channels.find(channel.savedChannel()) == nullptr) {
            if (ServerConnection* connection = session.connection())
                connection->list();
            return;
        }
        // Once the channel is found, the search timer stops, the progress display advances a step
        // and the saved channel is rejoined unless the user is already in a channel.
        parts.loop.killTimer(kChannelSearchTimer);
        parts.chrome.advanceProgress(1);
        if (!channel.inChannel())
            channel.rejoinSavedChannel();
        parts.messages.setStatus(StatusId::Connected);
    }
};

}  // namespace

void routeGameEvents(EventRoutes& routes, ClientParts& parts, GameChannel& game, ChannelControl& channel,
                     SessionControl& session)
{
    // The lambdas copy `events`; its references keep pointing at the objects passed here.
    const GameEvents events{parts, game, channel, session};
    routes.route(ServerEvent::gameJoined, kGameJoinWords, [events](std::string& text) {
        return events.gameJoined(text);
    });
    // Option strings are applied only while the user is in a game channel.
    routes.route(ServerEvent::gameOptionsReceived, 1, [&game](std::string& text) {
        if (game.inGameChannel())
            game.lobby().applyReceivedOptions(text);
        return EventOutcome::Done;
    });
    routes.route(ServerEvent::gameStart, 0, [&game](std::string&) {
        game.gameStarting();
        return EventOutcome::Done;
    });
    routes.route(ServerEvent::channelCheckReply, 0, [events](std::string&) {
        events.channelCheckReply();
        return EventOutcome::Done;
    });
}

}  // namespace tavlo

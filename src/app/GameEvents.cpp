/*
 * Handles game events from the server. gameJoined parses a join line and records it in the channel
 * list. For the client's own nickname it opens the joiner panel and finishes the progress window,
 * then adds the user, may run the site-players dialog, notifies the host panel and shows the lobby
 * information. channelCheckReply drives the search for the saved channel after a game: it sends
 * LIST until the channel appears, then rejoins it.
 */
#include "app/AppMessages.h"
#include "app/EventHandlers.h"
#include "app/LobbyPanels.h"
#include "app/MainContext.h"
#include "app/StatusIds.h"
#include "chatui/NameKey.h"
#include "net/LineWords.h"
#include "update/ProductRecord.h"

#include <cstdio>

namespace tavlo {
namespace {

constexpr int kNoTopicId = 490;
constexpr int kPlayerLimitsId = 489;
// Sub-entry names and texts are cut to these lengths before they reach the user list.
constexpr std::size_t kSubNameLimit = 12;
constexpr std::size_t kSubTextLimit = 255;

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
    LineWords words(lineContent(text));
    GameJoin join;
    join.nick = words.next();
    join.minPlayers = leadingNumber(words.next());
    join.maxPlayers = leadingNumber(words.next());
    join.product = leadingNumber(words.next());
    // The board flag word is skipped.
    words.next();
    join.sitePlayers = leadingNumber(words.next());
    join.tournament = leadingNumber(words.next());
    join.channel = withoutColon(words.next());
    return join;
}

void runSitePlayers(MainContext& context, const GameJoin& join)
{
    std::vector<std::string> names;
    std::vector<std::string> texts;
    // Dispatch is suspended while the modal site-players dialog runs, so server lines are held
    // rather than handled inside it. The post at the end has the held lines processed.
    context.setDispatchSuspended(true);
    // When the dialog did not run, the user list is left unchanged.
    const bool ran = context.lobby().runSitePlayers(join.sitePlayers, names, texts);
    context.setDispatchSuspended(false);
    if (ran) {
        for (auto& name : names)
            name = std::string(boundedView(name, kSubNameLimit));
        for (auto& text : texts)
            text = std::string(boundedView(text, kSubTextLimit));
        context.users().addSubEntries(join.nick, names);
        context.users().setSubEntryTexts(join.nick, names, texts);
    }
    context.loop().post(kLinesReadyMessage);
}

EventOutcome showLobbyInfo(MainContext& context, const GameJoin& join, int product)
{
    const ProductRecord* game = context.knownGames().find(product);
    // Without a connection the lobby information gets an empty topic.
    std::string topic = context.connection() ? context.connection()->topic() : std::string();
    const bool shown =
        context.topicPane().showLobbyInfo(game ? game->displayName : std::string(), topic, join.minPlayers,
                                          join.maxPlayers);
    // A missing text returns StopDispatch, so the remaining lines stay buffered.
    if (!shown) {
        context.messages().stringResourcesMissing();
        return EventOutcome::StopDispatch;
    }
    return EventOutcome::Done;
}

EventOutcome gameJoined(MainContext& context, std::string_view text)
{
    const GameJoin join = parseGameJoin(text);
    // A join line without a nickname is ignored.
    if (join.nick.empty())
        return EventOutcome::Done;
    AppState& state = context.state;
    const int mapped = context.knownGames().mapAlias(join.product);
    // mapAlias returns 0 when the product has no alias, and then the product from the line is
    // kept. For example, if product 7 maps to 3, the join counts as product 3.
    const int product = mapped != 0 ? mapped : join.product;
    // The channel list is updated only for names that begin with '#'.
    if (join.channel.starts_with('#'))
        context.channels().userJoined(join.channel, product, join.tournament);
    const bool own = context.isOwnNickname(join.nick);
    if (own) {
        state.joinPending = false;
        // Only the first own join opens the joiner panel and clears iAmOperator. Later own joins
        // leave the open lobby alone.
        if (!state.inGameChannel) {
            state.iAmOperator = false;
            state.inGameChannel = true;
            context.lobby().openJoinerPanel(product, context.identity().nickname, join.tournament);
            if (context.progress()) {
                context.advanceProgress(1);
                context.closeProgress();
            }
        }
    }
    if (state.inChannel) {
        context.users().addUser(join.nick);
        if (own && product == ProductSku::Larkspur && join.sitePlayers > 0)
            runSitePlayers(context, join);
    }
    // The host panel hears only about other users' joins.
    if (state.iAmOperator && context.lobby().hasHostPanel() && !own)
        context.lobby().userJoined(std::string(join.nick));
    EventOutcome outcome = EventOutcome::Done;
    if (state.inGameChannel) {
        context.lobby().refreshOwnEntry();
        outcome = showLobbyInfo(context, join, product);
    }
    context.refreshTitle();
    return outcome;
}

// Only while the search for the saved game channel runs after a game.
void channelCheckReply(MainContext& context)
{
    EventLoop& loop = context.loop();
    if (!loop.timerActive(kChannelSearchTimer))
        return;
    AppState& state = context.state;
    // While the saved channel is not in the list, another LIST is sent and the timer keeps
    // running, so the next reply checks again.
    if (context.channels().find(state.savedChannel) == nullptr) {
        if (ServerConnection* connection = context.connection())
            connection->list();
        return;
    }
    // Once the channel is found the search ends. The channel is rejoined only when the client is
    // not already in a channel.
    loop.killTimer(kChannelSearchTimer);
    state.searchAttempts = 0;
    context.advanceProgress(1);
    if (!state.inChannel)
        context.channelJoin().rejoinSavedChannel();
    context.setStatus(StatusId::Connected);
}

}  // namespace

EventOutcome handleGameEvent(MainContext& context, ServerEvent event, std::string& text)
{
    switch (event) {
    case ServerEvent::gameJoined:
        return gameJoined(context, text);
    case ServerEvent::gameOptionsReceived:
        if (context.state.inGameChannel)
            context.lobby().applyReceivedOptions(text);
        break;
    case ServerEvent::gameStart:
        context.lobby().gameStarting(text);
        break;
    case ServerEvent::channelCheckReply:
        channelCheckReply(context);
        break;
    default:
        return EventOutcome::NotHandled;
    }
    return EventOutcome::Done;
}

}  // namespace tavlo

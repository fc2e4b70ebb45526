/*
 * Keeps the channel list, the user list and the client state in step with membership events from
 * the server: joins, parts and quits, kicks, nick and mode changes, and the names replies that
 * rebuild the user list. Each handler splits the event text into words. A change the user list
 * cannot apply falls back to requesting the full names list. Being kicked, and staying in a game
 * channel whose host is gone, both end in the membership controller's leaveChannel.
 */
#include "app/EventHandlers.h"
#include "app/LobbyPanels.h"
#include "app/MainContext.h"
#include "net/LineWords.h"

namespace tavlo {
namespace {

constexpr int kHostLeftId = 430;
constexpr int kHostLeftCaptionId = 499;

void refreshOwnLobbyEntry(MainContext& context)
{
    if (context.state.inGameChannel)
        context.lobby().refreshOwnEntry();
}

// "nick :#channel"
void userJoined(MainContext& context, std::string_view text)
{
    LineWords words(lineContent(text));
    const std::string_view nick = words.next();
    const std::string_view channel = words.next();
    // For ":#games" the colon is dropped and "#games" is counted as joined; a channel word not
    // starting with ":#" is not counted.
    if (channel.starts_with(":#"))
        context.channels().userJoined(channel.substr(1));
    // Seeing the user's own join ends the pending-join state.
    if (context.isOwnNickname(nick))
        context.state.joinPending = false;
    if (context.state.inChannel && !nick.empty())
        context.users().addUser(nick);
    context.refreshTitle();
}

// "nick channel"; a QUIT has no channel and counts for the current one.
void userLeft(MainContext& context, std::string_view text)
{
    LineWords words(lineContent(text));
    const std::string_view nick = words.next();
    std::string channel(words.next());
    // A QUIT gives only a nick, so the current channel stands in for it.
    if (channel.empty())
        channel = context.currentChannel();
    if (channel.starts_with('#'))
        context.channels().userLeft(channel);
    // The channel count is updated even when the nick is empty; only the user-list work below
    // needs a nick.
    if (nick.empty())
        return;
    context.users().removeUser(nick, true);
    refreshOwnLobbyEntry(context);
    context.refreshTitle();
    const AppState& state = context.state;
    // A game channel without its host cannot start any more.
    if (!context.isOwnNickname(nick) && state.inGameChannel && !state.startingGame &&
        context.users().operatorCount() == 0) {
        // Reached only when someone else left, no game start is under way, and no operator remains
        // in the list.
        context.membership().leaveChannel();
        context.showMessage(kHostLeftId, kHostLeftCaptionId);
    }
}

// "kicker victim"
void kicked(MainContext& context, std::string_view text)
{
    LineWords words(lineContent(text));
    const std::string_view kicker = words.next();
    const std::string_view victim = words.next();
    // Without a connection or both names there is nothing to update.
    if (!context.connection() || kicker.empty() || victim.empty())
        return;
    const std::string channel = context.currentChannel();
    if (context.isOwnNickname(victim)) {
        context.sounds().play(SoundKind::Kick);
        // When the user is the victim, the kick sound plays, kickedOut is set and the channel is
        // left.
        context.state.kickedOut = true;
        context.channels().userLeft(channel);
        context.membership().leaveChannel();
    } else {
        // The user's own kick needs no notice that the selection lost the victim.
        context.users().removeUser(victim, !context.isOwnNickname(kicker));
        context.channels().userLeft(channel);
    }
    context.refreshTitle();
    refreshOwnLobbyEntry(context);
}

// "old :new"
void nickChanged(MainContext& context, std::string_view text)
{
    LineWords words(lineContent(text));
    const std::string_view oldNick = words.next();
    // The new nick arrives as ":new", so its leading colon is stripped.
    const std::string_view newNick = withoutColon(words.next());
    if (oldNick.empty() || newNick.empty())
        return;
    // When the rename cannot be applied, the names list is requested so the users are rebuilt from
    // the server.
    if (!context.users().renameUser(oldNick, newNick))
        context.requestNames();
}

// "MODE +o nick"
void modeChange(MainContext& context, std::string_view text)
{
    LineWords words(lineContent(text));
    words.next();
    const std::string_view modes = words.next();
    const std::string_view nick = words.next();
    // For "+o", modes[0] is the sign and modes[1] the mode letter; a mode word shorter than two
    // characters is ignored.
    if (modes.size() < 2 || nick.empty())
        return;
    if (!context.users().applyMode(modes[0], modes[1], nick))
        context.requestNames();
}

void namesReply(MainContext& context, std::string_view text)
{
    AppState& state = context.state;
    // Names can arrive over several replies. The flag set by endOfNames makes the first reply of
    // the next batch clear the list and the count, and later replies in that batch only append.
    if (state.resetNamesOnNext) {
        context.users().clear(true);
        state.userCount = 0;
        state.resetNamesOnNext = false;
    }
    if (!state.inChannel)
        return;
    LineWords words(lineContent(text));
    for (std::string_view name = words.next(); !name.empty(); name = words.next()) {
        // A leading '@' or '+' is dropped only to compare with the user's own nick: "@alice"
        // compares as "alice" and sets iAmOperator, while addUser still gets the prefixed name.
        const bool isOperator = name.front() == '@';
        const std::string_view bare = (isOperator || name.front() == '+') ? name.substr(1) : name;
        if (context.isOwnNickname(bare))
            state.iAmOperator = isOperator;
        context.users().addUser(name);
        // Every listed name is counted, prefixed or not; the total is reported to the channel list
        // at end of names.
        ++state.userCount;
    }
}

void endOfNames(MainContext& context)
{
    AppState& state = context.state;
    state.resetNamesOnNext = true;
    // Users not named in this batch are dropped from the list.
    context.users().removeUnlisted();
    if (state.inChannel)
        context.channels().setUserCount(context.currentChannel(), state.userCount);
    state.namesOutstanding = false;
}

}  // namespace

EventOutcome handleMembershipEvent(MainContext& context, ServerEvent event, std::string& text)
{
    switch (event) {
    case ServerEvent::userJoined:
        userJoined(context, text);
        break;
    case ServerEvent::userLeft:
        userLeft(context, text);
        break;
    case ServerEvent::kicked:
        kicked(context, text);
        break;
    case ServerEvent::nickChanged:
        nickChanged(context, text);
        break;
    case ServerEvent::modeChange:
        modeChange(context, text);
        break;
    case ServerEvent::namesReply:
        namesReply(context, text);
        break;
    case ServerEvent::endOfNames:
        endOfNames(context);
        break;
    default:
        return EventOutcome::NotHandled;
    }
    return EventOutcome::Done;
}

}  // namespace tavlo

/*
 * Keeps the user list, the channel list's counts, the channel state and the game lobby's own entry
 * in step with server events for joins, leaves, kicks, nick and mode changes, and name replies.
 * Membership bundles references to these parts. Each route copies it together with a member
 * pointer, so every handler calls one member and returns Done. When the user list cannot apply a
 * rename or mode, the channel asks for fresh names; each names reply line calls startNames, and
 * endOfNames calls namesEnded.
 */
#include "app/channel/ChannelEvents.h"
#include "app/channel/ChannelState.h"
#include "app/common/ClientParts.h"
#include "app/common/EventRoutes.h"
#include "app/common/GameControl.h"
#include "app/common/SessionControl.h"
#include "app/frontend/EventSounds.h"
#include "app/frontend/MessageOperations.h"
#include "chatui/ChannelList.h"
#include "chatui/UserList.h"
#include "net/LineWords.h"

namespace tavlo {
namespace {

constexpr int kHostLeftId = 430;
constexpr int kHostLeftCaptionId = 499;

// Holds references only, so every copy acts on the same objects, and those objects must outlive
// the routes.
struct Membership {
    ClientParts& parts;
    ChannelState& channel;
    SessionControl& session;
    GameControl& game;

    void refreshOwnLobbyEntry() const
    {
        // The lobby entry is refreshed only while the current channel is a game channel.
        if (game.inGameChannel())
            game.refreshOwnEntry();
    }

    // "nick :#channel"
    void userJoined(std::string_view text) const
    {
        LineWords words(lineContent(text));
        const std::string_view nick = words.next();
        const std::string_view joined = words.next();
        // Only a ":#" word counts for the channel list, with its colon removed. For example,
        // ":#lobby" becomes "#lobby".
        if (joined.starts_with(":#"))
            parts.channels.userJoined(joined.substr(1));
        // The user's own join ends any pending join.
        if (session.isOwnNickname(nick))
            channel.dropPendingJoin();
        // Others are added to the user list only while a channel is open.
        if (channel.inChannel())
            parts.users.addUser(nick);
        channel.refreshTitle();
    }

    // "nick channel"; a QUIT has no channel and counts for the current one.
    void userLeft(std::string_view text) const
    {
        LineWords words(lineContent(text));
        const std::string_view nick = words.next();
        std::string left(words.next());
        // A QUIT line has one word (minWords 1 allows it), so it counts for the current channel.
        if (left.empty())
            left = session.currentChannel();
        if (left.starts_with('#'))
            parts.channels.userLeft(left);
        parts.users.removeUser(nick, true);
        refreshOwnLobbyEntry();
        channel.refreshTitle();
        // A game channel without its host cannot start any more.
        if (!session.isOwnNickname(nick) && game.inGameChannel() && !game.startingGame() &&
            parts.users.operatorCount() == 0) {
            channel.leaveChannel();
            parts.messages.showMessage(kHostLeftId, kHostLeftCaptionId);
        }
    }

    // "kicker victim"
    void kicked(std::string_view text) const
    {
        LineWords words(lineContent(text));
        const std::string_view kicker = words.next();
        const std::string_view victim = words.next();
        // Without a connection, the kick is ignored entirely.
        if (!session.connection())
            return;
        // The name is read once, so both branches decrement the channel list count for the same
        // channel.
        const std::string current = session.currentChannel();
        if (session.isOwnNickname(victim)) {
            parts.sounds.play(SoundKind::Kick);
            channel.markKickedOut();
            parts.channels.userLeft(current);
            channel.leaveChannel();
        } else {
            // The user's own kick needs no notice that the selection lost the victim.
            parts.users.removeUser(victim, !session.isOwnNickname(kicker));
            parts.channels.userLeft(current);
        }
        channel.refreshTitle();
        refreshOwnLobbyEntry();
    }

    // "old :new"
    void nickChanged(std::string_view text) const
    {
        LineWords words(lineContent(text));
        const std::string_view oldNick = words.next();
        // For example, ":new" becomes "new"; an empty new nick leaves the list as it is.
        const std::string_view newNick = withoutColon(words.next());
        if (newNick.empty())
            return;
        // If renameUser returns false, the list no longer matches the server, so a fresh NAMES is
        // requested.
        if (!parts.users.renameUser(oldNick, newNick))
            channel.requestNames();
    }

    // "MODE +o nick"
    void modeChange(std::string_view text) const
    {
        LineWords words(lineContent(text));
        words.next();
        const std::string_view modes = words.next();
        const std::string_view nick = words.next();
        // The first character of the modes word is the sign and the second the letter, as in "+o";
        // anything shorter is ignored.
        if (modes.size() < 2)
            return;
        if (!parts.users.applyMode(modes[0], modes[1], nick))
            channel.requestNames();
    }

    void namesReply(std::string_view text) const
    {
        // Called for every names line, even when no channel is open.
        channel.startNames();
        if (!channel.inChannel())
            return;
        LineWords words(lineContent(text));
        // Reads names until the first empty word.
        for (std::string_view name = words.next(); !name.empty(); name = words.next()) {
            const bool isOperator = name.front() == '@';
            // For example, "@ana" is an operator with bare name "ana", and "+bo" is not an
            // operator with bare name "bo". addUser still receives the prefixed name.
            const std::string_view bare = (isOperator || name.front() == '+') ? name.substr(1) : name;
            // Only the user's own entry sets the channel's operator flag.
            if (session.isOwnNickname(bare))
                channel.setOperator(isOperator);
            parts.users.addUser(name);
            channel.countName();
        }
    }
};

// The handlers keep copies of the references they act on.
template <typename Step>
EventHandler handler(const Membership& membership, Step step)
{
    // The lambda copies both the membership and the member pointer, so the local membership in
    // routeMembershipEvents may end.
    return [membership, step](std::string& text) {
        (membership.*step)(text);
        return EventOutcome::Done;
    };
}

}  // namespace

void routeMembershipEvents(EventRoutes& routes, ClientParts& parts, ChannelState& channel, SessionControl& session,
                           GameControl& game)
{
    const Membership membership{parts, channel, session, game};
    routes.route(ServerEvent::userJoined, 1, handler(membership, &Membership::userJoined));
    routes.route(ServerEvent::userLeft, 1, handler(membership, &Membership::userLeft));
    // minWords is 2 for both kicker and victim, and 3 for modeChange's three words.
    routes.route(ServerEvent::kicked, 2, handler(membership, &Membership::kicked));
    routes.route(ServerEvent::nickChanged, 2, handler(membership, &Membership::nickChanged));
    routes.route(ServerEvent::modeChange, 3, handler(membership, &Membership::modeChange));
    routes.route(ServerEvent::namesReply, 0, handler(membership, &Membership::namesReply));
    routes.route(ServerEvent::endOfNames, 0, [&channel](std::string&) {
        channel.namesEnded();
        return EventOutcome::Done;
    });
}

}  // namespace tavlo

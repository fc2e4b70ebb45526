#pragma once

#include <string>

namespace tavlo {

// What other features ask of the current channel and of joining one.
class ChannelControl {
public:
    virtual ~ChannelControl() = default;
    virtual bool inChannel() const = 0;
    virtual bool iAmOperator() const = 0;
    virtual void setOperator(bool isOperator) = 0;
    // The window title names the current channel.
    virtual void refreshTitle() = 0;
    // The user is now in `channel` (its join or creation went out).
    virtual void entered(const std::string& channel) = 0;
    // Sends PART (or, after a kick, shows the kick text instead) and resets the channel state.
    virtual void leaveChannel() = 0;
    // The server refused the join, or a check before it failed: the same reset, without PART.
    virtual void joinFailed() = 0;
    virtual void requestNames() = 0;
    virtual void requestList() = 0;
    // A refresh asked for is on its way.
    virtual bool namesOutstanding() const = 0;
    virtual bool listOutstanding() const = 0;
    // The idle pass sends the NAMES and LIST refreshes asked for (never the dispatcher).
    virtual void sendRequestedRefreshes() = 0;

    // A join waits for a leave or a version check.
    virtual bool joinPending() const = 0;
    virtual void dropPendingJoin() = 0;
    // The channel a waiting join or the return after a game joins.
    virtual const std::string& savedChannel() const = 0;
    virtual void rejoinSavedChannel() = 0;

    // The login completed: the channel list is asked for now and every three minutes.
    virtual void loggedIn() = 0;
    // The session ended: no channel, no lists, no timers.
    virtual void sessionEnded() = 0;
};

}  // namespace tavlo

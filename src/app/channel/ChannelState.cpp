/*
 * Holds the state of the current channel and keeps it in step with the connection. A join ends in
 * entered; leaveChannel and joinFailed both end in resetChannel, which clears the connection's
 * channel and topic, the flags, the user list and the game's channel state, while sessionEnded
 * resets everything, including pending refreshes and timers. NAMES and LIST go in two stages: the
 * request calls only set flags, sendRequestedRefreshes sends what is flagged, and the outstanding
 * flags stay set until namesEnded or listEnded. Two timers drive the periodic work: the list
 * refresh and the advertisement countdown.
 */
#include "app/channel/ChannelState.h"

#include "app/common/AppMessages.h"
#include "app/common/ClientParts.h"
#include "app/common/GameControl.h"
#include "app/common/MessageRouter.h"
#include "app/common/SessionControl.h"
#include "app/frontend/WindowChrome.h"
#include "chatui/ChannelList.h"
#include "chatui/ChannelView.h"
#include "chatui/ChatOutput.h"
#include "chatui/TopicPane.h"
#include "chatui/UserList.h"
#include "net/ServerConnection.h"
#include "platform/EventLoop.h"

namespace tavlo {

ChannelState::ChannelState(ClientParts& parts, SessionControl& session, GameControl& game)
    : parts_(parts), session_(session), game_(game)
{
    // The timers are registered once here; loggedIn and startAdvertising start them.
    parts_.router.onTimer(kListRefreshTimer, [this] { onListRefresh(); });
    parts_.router.onTimer(kAdvertTimer, [this] { onAdvertTick(); });
}

void ChannelState::leaveChannel()
{
    ServerConnection* connection = session_.connection();
    // Copied first, so the left message keeps the name after the reset that follows.
    const std::string channel = session_.currentChannel();
    parts_.view.resume();
    stopAdvertising();
    // After a kick no PART is sent; resetChannel clears kickedOut_ afterwards.
    if (kickedOut_)
        parts_.view.info().kicked();
    else if (connection)
        connection->part();
    parts_.view.info().left(channel);
    resetChannel();
}

void ChannelState::joinFailed()
{
    parts_.view.info().joinFailed(session_.currentChannel());
    joinPending_ = false;
    stopAdvertising();
    resetChannel();
}

void ChannelState::resetChannel()
{
    if (ServerConnection* connection = session_.connection()) {
        // The connection's channel and topic are cleared only while a connection exists; the local
        // flags are reset either way.
        connection->setChannel("");
        connection->setTopic("");
    }
    inChannel_ = false;
    iAmOperator_ = false;
    kickedOut_ = false;
    refreshTitle();
    parts_.users.clear(false);
    game_.channelLeft();
}

void ChannelState::entered(const std::string& channel)
{
    inChannel_ = true;
    parts_.view.info().joined(channel);
    refreshTitle();
}

void ChannelState::rejoinSavedChannel()
{
    if (rejoin_)
        rejoin_();
}

void ChannelState::requestNames()
{
    // A request made while one is queued or unanswered is dropped: two calls before the reply give
    // a single NAMES.
    if (session_.connected() && inChannel_ && !namesRequested_ && !namesOutstanding_) {
        namesRequested_ = true;
        namesOutstanding_ = true;
    }
}

void ChannelState::requestList()
{
    if (session_.connected() && !listRequested_ && !listOutstanding_) {
        listRequested_ = true;
        listOutstanding_ = true;
    }
}

void ChannelState::sendRequestedRefreshes()
{
    ServerConnection* connection = session_.connection();
    // When output is paused nothing is sent, and the flags stay set for the next call.
    if (!session_.connected() || parts_.output.paused() || !connection)
        return;
    if (inChannel_ && namesRequested_) {
        namesRequested_ = false;
        connection->names();
    }
    if (listRequested_) {
        listRequested_ = false;
        connection->list();
    }
}

void ChannelState::loggedIn()
{
    requestList();
    // The list is asked for at once, then again each time the refresh timer fires.
    parts_.loop.setTimer(kListRefreshTimer, kListRefreshIntervalMs);
}

void ChannelState::sessionEnded()
{
    parts_.loop.killTimer(kListRefreshTimer);
    stopAdvertising();
    inChannel_ = false;
    iAmOperator_ = false;
    kickedOut_ = false;
    joinPending_ = false;
    namesRequested_ = namesOutstanding_ = false;
    listRequested_ = listOutstanding_ = false;
    // Set so that the first names line after a new login clears the user list.
    resetNamesOnNext_ = true;
    parts_.view.connectionClosed();
    parts_.topic.clear();
    parts_.channels.clear();
    parts_.users.clear(false);
}

void ChannelState::startNames()
{
    // Only the first call after namesEnded clears the list and the count; later lines of the same
    // reply add to them.
    if (!resetNamesOnNext_)
        return;
    parts_.users.clear(true);
    userCount_ = 0;
    resetNamesOnNext_ = false;
}

void ChannelState::namesEnded()
{
    resetNamesOnNext_ = true;
    // Users missing from the finished list are dropped.
    parts_.users.removeUnlisted();
    // The count goes into the channel list only while the user is in a channel.
    if (inChannel_)
        parts_.channels.setUserCount(session_.currentChannel(), userCount_);
    namesOutstanding_ = false;
}

void ChannelState::startAdvertising(int periodMinutes)
{
    // Any earlier countdown stops first, so a period of zero or less leaves advertising off.
    stopAdvertising();
    if (periodMinutes <= 0)
        return;
    // Each tick takes one off the countdown: with a period of 3, the first two ticks reach 2 and
    // 1, and the third reaches 0, advertises and starts again from 3.
    advertCountdown_ = periodMinutes;
    advertPeriod_ = periodMinutes;
    parts_.loop.setTimer(kAdvertTimer, kAdvertIntervalMs);
}

void ChannelState::stopAdvertising()
{
    parts_.loop.killTimer(kAdvertTimer);
    advertCountdown_ = 0;
    advertPeriod_ = 0;
}

void ChannelState::onListRefresh()
{
    if (session_.connected())
        requestList();
}

void ChannelState::onAdvertTick()
{
    // Losing the connection or the channel stops the countdown on the next tick.
    if (!session_.connected() || !inChannel_) {
        stopAdvertising();
        return;
    }
    if (--advertCountdown_ > 0)
        return;
    ServerConnection* connection = session_.connection();
    // With no channel name nothing is advertised, but the countdown still restarts.
    if (connection && !connection->channel().empty())
        connection->advertiseChannel(connection->channel().c_str());
    advertCountdown_ = advertPeriod_;
}

bool ChannelState::connected() const { return session_.connected(); }

std::string ChannelState::nickname() const { return session_.nickname(); }

// The title gets an empty name while the user is not in a channel.
void ChannelState::refreshTitle() { parts_.chrome.refreshTitle(inChannel_ ? session_.currentChannel() : std::string()); }

bool ChannelState::say(const std::string& text)
{
    ServerConnection* connection = session_.connection();
    // Without a connection the text is not sent and the call reports failure.
    return connection && connection->say(text.c_str());
}

bool ChannelState::sayTo(const std::string& nicknames, const std::string& text)
{
    ServerConnection* connection = session_.connection();
    return connection && connection->sayTo(nicknames.c_str(), text.c_str());
}

bool ChannelState::action(const std::string& text)
{
    ServerConnection* connection = session_.connection();
    return connection && connection->action(text.c_str());
}

void ChannelState::suspendNotifications()
{
    // Without a connection this does nothing.
    if (ServerConnection* connection = session_.connection())
        connection->disableNotifications();
}

void ChannelState::enableNotifications()
{
    if (ServerConnection* connection = session_.connection())
        connection->enableNotifications();
}

void ChannelState::selectionEmptied() { parts_.view.info().selectionLost(); }

}  // namespace tavlo

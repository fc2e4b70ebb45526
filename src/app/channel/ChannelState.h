#pragma once

#include "app/common/ChannelControl.h"
#include "chatui/ChatSession.h"
#include "chatui/UserListHost.h"

#include <functional>
#include <string>

namespace tavlo {

struct ClientParts;
class GameControl;
class SessionControl;

// The current channel: whether the user is in one and operates it, the kick that ends it, the
// join that waits, the NAMES and LIST refreshes asked for, the channel-list refresh timer and
// the advertisement countdown. It is what the channel view and the user list see of the
// session.
class ChannelState : public ChannelControl, public ChatSession, public UserListHost {
public:
    using RejoinHandler = std::function<void()>;

    ChannelState(ClientParts& parts, SessionControl& session, GameControl& game);

    // ChannelControl.
    bool inChannel() const override { return inChannel_; }
    bool iAmOperator() const override { return iAmOperator_; }
    void leaveChannel() override;
    void joinFailed() override;
    void requestNames() override;
    void requestList() override;
    void sendRequestedRefreshes() override;
    bool joinPending() const override { return joinPending_; }
    void dropPendingJoin() override { joinPending_ = false; }
    const std::string& savedChannel() const override { return savedChannel_; }
    void rejoinSavedChannel() override;
    void loggedIn() override;
    void sessionEnded() override;

    void setOperator(bool isOperator) override { iAmOperator_ = isOperator; }
    void refreshTitle() override;

    // The join flow's verbs.
    void setRejoin(RejoinHandler handler) { rejoin_ = std::move(handler); }
    void entered(const std::string& channel) override;
    void setJoinPending(bool pending) { joinPending_ = pending; }
    void saveChannel(const std::string& channel) { savedChannel_ = channel; }

    // The server's events.
    void markKickedOut() { kickedOut_ = true; }
    bool kickedOut() const { return kickedOut_; }
    // The names of a fresh list are counted from the reset on; the end of the list sets the
    // channel's count and makes the next list start afresh.
    void startNames();
    void countName() { ++userCount_; }
    int userCount() const { return userCount_; }
    bool resetNamesOnNext() const { return resetNamesOnNext_; }
    void namesEnded();
    void listEnded() { listOutstanding_ = false; }
    bool namesOutstanding() const override { return namesOutstanding_; }
    bool listOutstanding() const override { return listOutstanding_; }
    // A period of 0 (or one for another channel) only stops the countdown.
    void startAdvertising(int periodMinutes);
    int advertCountdown() const { return advertCountdown_; }

    // ChatSession.
    bool connected() const override;
    std::string nickname() const override;
    bool say(const std::string& text) override;
    bool sayTo(const std::string& nicknames, const std::string& text) override;
    bool action(const std::string& text) override;
    void suspendNotifications() override;
    void enableNotifications() override;

    // UserListHost.
    std::string ownNickname() const override { return nickname(); }
    void ownOperatorChanged(bool isOperator) override { iAmOperator_ = isOperator; }
    void selectionEmptied() override;

private:
    void resetChannel();
    void stopAdvertising();
    void onListRefresh();
    void onAdvertTick();

    ClientParts& parts_;
    SessionControl& session_;
    GameControl& game_;
    RejoinHandler rejoin_;
    std::string savedChannel_;
    bool inChannel_ = false;
    bool iAmOperator_ = false;
    // Just kicked: leaving shows the kick text instead of sending PART.
    bool kickedOut_ = false;
    bool joinPending_ = false;
    bool namesRequested_ = false;
    bool namesOutstanding_ = false;
    bool listRequested_ = false;
    bool listOutstanding_ = false;
    bool resetNamesOnNext_ = true;
    int userCount_ = 0;
    // Minutes.
    int advertCountdown_ = 0;
    int advertPeriod_ = 0;
};

}  // namespace tavlo

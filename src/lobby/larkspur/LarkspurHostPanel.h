#pragma once

#include "lobby/larkspur/LarkspurHost.h"
#include "lobby/larkspur/LarkspurOptions.h"
#include "lobby/larkspur/LarkspurPanelCore.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace tavlo {

// The host's lobby panel of a Larkspur game channel: the token buttons, the check list of house
// rules and card decks, the turn timeout and the start. The host decides who holds which token:
// joiners ask with mRTK and the host answers the whole channel with mSTK, or the asking user
// alone with mTRR when the token is taken, so two requests for one token never both win.
//
// Each user action is a method and each control's state readable; tokens live in the user list.
class LarkspurHostPanel {
public:
    LarkspurHostPanel(LarkspurHost& host, std::string_view ownName, bool tournament);

    void setListener(LarkspurPanelListener* listener) { core_.setListener(listener); }
    // Loads the captions; false when one is missing (reported, and the panel stays incomplete).
    bool open();

    // Controls; none acts once the start was pressed.
    // A token for the one player of the own site selected in the user list.
    void pressToken(int token);
    // A click on a check-list row flips its bit and tells the channel.
    void pressOptionRow(int row);
    // An entry of the timeout list chosen (an index into kLarkspurTimeouts).
    void selectTimeout(int index);
    void pressStart();

    // Events of the channel.
    // After each join or part: the tokens nobody holds any more are free again.
    void refreshOwnEntry();
    // "sender payload" as the server delivered it; the host acts on mRTJ, mPLN and mRTK.
    void applyReceivedOptions(std::string_view text);
    // The settings saved when the game starts.
    std::string fullOptionString() const { return core_.fullOptionString(); }

    // State.
    const std::string& caption(int stringId) const { return core_.caption(stringId); }
    const std::string& ownName() const { return core_.ownName(); }
    bool tournament() const { return core_.tournament(); }
    bool tokenEnabled(int token) const { return controlsEnabled_ && core_.tokens().enabled(token); }
    int tokenBitmap(int token) const { return controlsEnabled_ ? core_.tokens().bitmap(token) : kDisabledTokenButtonBitmap; }
    std::uint32_t gameOptions() const { return core_.gameOptions(); }
    bool rowSet(int row) const { return rowIsSet(core_.gameOptions(), row); }
    int timeoutIndex() const { return timeoutIndex_; }
    int timeout() const { return kLarkspurTimeouts[static_cast<std::size_t>(timeoutIndex_)]; }
    bool controlsEnabled() const { return controlsEnabled_; }

private:
    void onJoinRequest(const std::string& sender, const JoinRequest& request);
    void onPlayerList(const std::string& sender, const PlayerList& list);
    void onTokenRequest(const std::string& sender, const TokenRequest& request);

    LarkspurPanelCore core_;
    int timeoutIndex_ = kDefaultTimeoutIndex;
    bool controlsEnabled_ = true;
};

}  // namespace tavlo

#pragma once

#include "lobby/larkspur/LarkspurHost.h"
#include "lobby/larkspur/LarkspurOptions.h"
#include "lobby/larkspur/LarkspurPanelCore.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace tavlo {

// A joiner's lobby panel of a Larkspur game channel: the host's options shown read-only, and
// token buttons that ask the host for a token.
//
// Options, timeouts and tokens are taken only from the channel's operator, the host: any member
// may send a `gameopt`, and every panel must start with what the host starts with. From another
// joiner only its own site's players are taken.
class LarkspurJoinPanel {
public:
    LarkspurJoinPanel(LarkspurHost& host, std::string_view ownName, bool tournament);

    void setListener(LarkspurPanelListener* listener) { core_.setListener(listener); }
    // Loads the captions; false when one is missing (reported, and the panel stays incomplete).
    bool open();

    // Asks the host for a token for the one player of the own site selected in the user list.
    void pressToken(int token);

    // Events of the channel.
    // After each join or part: the first time the host is asked to let this site in; later, the
    // tokens nobody holds any more are free again.
    void refreshOwnEntry();
    // "sender payload" as the server delivered it.
    void applyReceivedOptions(std::string_view text);
    // The settings saved when the game starts.
    std::string fullOptionString() const { return core_.fullOptionString(); }

    // State.
    const std::string& caption(int stringId) const { return core_.caption(stringId); }
    const std::string& ownName() const { return core_.ownName(); }
    bool tournament() const { return core_.tournament(); }
    bool hostRequested() const { return hostRequested_; }
    bool tokenEnabled(int token) const { return core_.tokens().enabled(token); }
    int tokenBitmap(int token) const { return core_.tokens().bitmap(token); }
    std::uint32_t gameOptions() const { return core_.gameOptions(); }
    bool rowSet(int row) const { return rowIsSet(core_.gameOptions(), row); }
    // The host's turn timeout in seconds, as last received.
    int timeout() const { return timeout_; }
    std::string timeoutText() const { return std::to_string(timeout_); }

private:
    void onHostMessage(const LarkspurMessage& message);
    void onPlayerList(const std::string& sender, bool fromHost, const PlayerList& list);
    void sendOwnSite();

    LarkspurPanelCore core_;
    int timeout_ = kLarkspurTimeouts[kDefaultTimeoutIndex];
    bool hostRequested_ = false;
};

}  // namespace tavlo

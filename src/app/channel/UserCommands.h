#pragma once

#include "chatui/UserActions.h"
#include "chatui/UserActionsSender.h"

namespace tavlo {

class ChannelState;
struct ClientParts;
class SessionControl;

// The user-list commands of the Chat menu and of a row's popup, sent for the current channel.
// Each starts by showing what the pause held back.
class UserCommands : private UserActionsSender {
public:
    UserCommands(ClientParts& parts, ChannelState& channel, SessionControl& session);

    void squelchSelected();
    void kickSelected(bool ban);
    void squelchClicked();
    void kickClicked(bool ban);
    void makeOperatorClicked();

private:
    UserActionContext actionContext() const;
    // Shows the refusals and asks for fresh names when the list became doubtful.
    void finish(const UserActionResult& result);

    bool kick(const std::string& nickname) override;
    bool kickBan(const std::string& nickname) override;
    bool makeOperator(const std::string& nickname) override;

    ClientParts& parts_;
    ChannelState& channel_;
    SessionControl& session_;
    UserActions actions_;
};

}  // namespace tavlo

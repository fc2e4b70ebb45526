#pragma once

#include "app/channel/AddressHost.h"
#include "app/channel/ChannelJoin.h"
#include "app/channel/UserCommands.h"
#include "app/common/ChannelCommands.h"
#include "chatui/AddressAnnouncement.h"
#include "chatui/UserPopup.h"

#include <vector>

namespace tavlo {

// The channel and user commands of the Chat menu, the user-list popup and the channel list,
// with the main window's messages that carry them.
class ChannelMenu : public ChannelCommands {
public:
    ChannelMenu(ClientParts& parts, ChannelState& channel, SessionControl& session, GameControl& game,
                VersionCheck& versions);

    // ChannelCommands.
    void joinChannel() override;
    void createChannel() override;
    void sendAction() override;
    void announceAddress() override { address_.announceAddress(); }
    void squelchSelected() override { users_.squelchSelected(); }
    void kickSelected(bool ban) override { users_.kickSelected(ban); }
    void toggleLogging() override;
    bool logging() const override;
    bool joinInProgress() const override { return join_.inProgress(); }

    ChannelJoin& join() { return join_; }

    // A right click on a user-list row: remembers the row and gives the popup's entries.
    std::vector<UserPopupItem> userPopup(int row);
    // An entry of that popup was chosen: posted to the main window as the popup's message.
    void userPopupChosen(UserPopupCommand command);
    // A double-click on a channel-list row: opens a category, goes back to the menu, or asks to
    // join the selected channel.
    void channelRowActivated(int row);
    // "Join a channel" on a channel row's popup (and a double-click on it): that channel alone
    // is selected and joined.
    void joinChannelRow(int row);

private:
    ClientParts& parts_;
    ChannelState& channel_;
    GameControl& game_;
    ChannelJoin join_;
    UserCommands users_;
    AddressHost addressHost_;
    AddressAnnouncement address_;
};

}  // namespace tavlo

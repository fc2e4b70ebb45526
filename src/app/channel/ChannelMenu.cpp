/*
 * Builds the channel and user commands and connects them to main-window messages. Popup choices
 * and channel-list joins do not run at once: userPopupChosen and joinChannelRow post a message to
 * the event loop, and the handlers registered in the constructor run the UserCommands or
 * ChannelJoin step when that message arrives. Member order matters: join_, users_ and addressHost_
 * are built before address_, which takes addressHost_ by reference twice, as its announcement host
 * and as its dialog runner.
 */
#include "app/channel/ChannelMenu.h"

#include "app/channel/ChannelState.h"
#include "app/common/AppMessages.h"
#include "app/common/ClientParts.h"
#include "app/common/GameControl.h"
#include "app/common/MessageRouter.h"
#include "app/frontend/AppServices.h"
#include "chatui/AddressDetection.h"
#include "chatui/ChannelList.h"
#include "chatui/ChannelView.h"
#include "chatui/UserList.h"
#include "platform/EventLoop.h"
#include "settings/Configuration.h"

namespace tavlo {

ChannelMenu::ChannelMenu(ClientParts& parts, ChannelState& channel, SessionControl& session, GameControl& game,
                         VersionCheck& versions)
    : parts_(parts),
      channel_(channel),
      game_(game),
      join_(parts, channel, session, game, versions),
      users_(parts, channel, session),
      addressHost_(parts, session, game),
      address_({parts.view, parts.output, channel, parts.users, addressHost_, addressHost_, parts.ui, parts.errors},
               networkDetectors(parts.loop, parts.services.configuration.addressHost))
{
    MessageRouter& router = parts.router;
    router.onMessage(kPauseMessage, [this](std::uintptr_t, std::intptr_t) { parts_.view.pause(); });
    router.onMessage(kInputEnterMessage, [this](std::uintptr_t, std::intptr_t) { parts_.view.sendTypedText(); });
    // Kick posts 0, so any wparam other than kKickBanFlag gives a plain kick.
    router.onMessage(kKickFromPopupMessage,
                     [this](std::uintptr_t wparam, std::intptr_t) { users_.kickClicked(wparam == kKickBanFlag); });
    router.onMessage(kSquelchFromPopupMessage, [this](std::uintptr_t, std::intptr_t) { users_.squelchClicked(); });
    router.onMessage(kMakeOperatorMessage, [this](std::uintptr_t, std::intptr_t) { users_.makeOperatorClicked(); });
    router.onMessage(kJoinSelectedMessage, [this](std::uintptr_t, std::intptr_t) {
        // A click on the list while a listing arrives is ignored.
        if (!parts_.channels.listing())
            join_.joinChannel(ChannelJoin::kJoinPromptId, false, true);
    });
}

std::vector<UserPopupItem> ChannelMenu::userPopup(int row)
{
    parts_.users.setLastClicked(row);
    // A row that holds no user gives an empty popup, so nothing can be chosen from it.
    const UserEntry* entry = parts_.users.lastClicked();
    if (!entry)
        return {};
    // The entries depend on whether that user is squelched, whether the user here operates the
    // channel and whether it is a game channel.
    return userPopupItems(parts_.users.isSquelched(entry->name), channel_.iAmOperator(), game_.inGameChannel());
}

void ChannelMenu::userPopupChosen(UserPopupCommand command)
{
    EventLoop& loop = parts_.loop;
    switch (command) {
    case UserPopupCommand::ToggleSquelch:
        loop.post(kSquelchFromPopupMessage);
        break;
    case UserPopupCommand::Kick:
        loop.post(kKickFromPopupMessage, 0);
        break;
    case UserPopupCommand::KickBan:
        loop.post(kKickFromPopupMessage, kKickBanFlag);
        break;
    case UserPopupCommand::MakeOperator:
        loop.post(kMakeOperatorMessage);
        break;
    // A separator is not a command and posts nothing.
    case UserPopupCommand::Separator:
        break;
    }
}

void ChannelMenu::channelRowActivated(int row)
{
    if (parts_.channels.activate(row).join)
        joinChannelRow(row);
}

void ChannelMenu::joinChannelRow(int row)
{
    // Rows that are not channels, such as category rows, are ignored.
    if (parts_.channels.rowAt(row).kind != ChannelRowKind::Channel)
        return;
    // The selection is cleared first, so exactly this row is selected when the posted join reads
    // the list.
    parts_.channels.clearSelection();
    parts_.channels.setRowSelected(row, true);
    parts_.loop.post(kJoinSelectedMessage);
}

void ChannelMenu::joinChannel() { join_.joinChannel(ChannelJoin::kJoinPromptId, false, false); }

void ChannelMenu::createChannel()
{
    // With the selection cleared, the create prompt receives no channel selected in the list.
    parts_.channels.clearSelection();
    join_.joinChannel(ChannelJoin::kCreatePromptId, false, false);
}

void ChannelMenu::sendAction() { parts_.view.sendAction(); }

void ChannelMenu::toggleLogging() { parts_.view.toggleLogging(); }

bool ChannelMenu::logging() const { return parts_.view.loggingChecked(); }

}  // namespace tavlo

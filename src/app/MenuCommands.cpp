/*
 * Decides each menu and tool-bar item's text and its enabled and checked state from a snapshot of
 * client state, and carries out chosen commands. state() passes that snapshot to menuCommandState.
 * run() checks state() first, so a command that shows as disabled does nothing even when called
 * directly, and then hands the command to the matching feature on the context. The preferences and
 * about dialogs run modally through the context, and the two sound commands flip preference fields
 * in place.
 */
#include "app/MenuCommands.h"

#include "app/AboutBox.h"
#include "app/AppMessages.h"
#include "app/DialogRunner.h"
#include "app/HelpCommands.h"
#include "app/MainContext.h"
#include "app/MainMenu.h"
#include "chatui/MenuStates.h"
#include "platform/StringTable.h"
#include "settings/PreferencesDialog.h"
#include "settings/PreferencesRecord.h"

namespace tavlo {
namespace {

// About and any command with a help topic stay enabled when menuCommandState makes no decision for
// them.
bool alwaysEnabled(int commandId) { return commandId == CommandId::About || helpTopic(commandId) != nullptr; }

}  // namespace

MenuState MenuCommands::menuState() const
{
    const AppState& state = context_.state;
    MenuState menu;
    menu.connected = state.connected;
    menu.connecting = state.connecting;
    menu.playing = state.playing;
    menu.inChannel = state.inChannel;
    // The joining state holds while a channel join runs or while a join or create request is
    // pending.
    menu.joining = context_.channelJoin().inProgress() || state.joinPending || state.createPending;
    // An active channel search timer is shown as rejoining.
    menu.rejoining = context_.loop().timerActive(kChannelSearchTimer);
    menu.listOutstanding = state.listOutstanding;
    menu.namesOutstanding = state.namesOutstanding;
    menu.channelOperator = state.iAmOperator;
    menu.logging = context_.channelView().loggingChecked();
    menu.soundsOn = context_.preferences().sounds;
    // Any non-zero depth counts as the sixteen-bit setting.
    menu.sixteenBitSounds = context_.preferences().soundDepth != 0;
    return menu;
}

MenuItemState MenuCommands::state(int commandId) const
{
    MenuItemState item;
    item.text = menuItemText(commandId);
    const auto decided = menuCommandState(commandId, menuState());
    if (!decided) {
        // Hosting a game is not offered yet: its commands stay disabled.
        item.enabled = alwaysEnabled(commandId);
        return item;
    }
    item.enabled = decided->enabled;
    item.checked = decided->checked;
    // A zero first text id keeps the default item text. Otherwise the first string replaces it,
    // and a non-zero second id adds its string after a single space.
    if (decided->textIds[0] != 0) {
        item.text = stringOrStandIn(decided->textIds[0]);
        if (decided->textIds[1] != 0)
            item.text += " " + stringOrStandIn(decided->textIds[1]);
    }
    return item;
}

void MenuCommands::run(int commandId)
{
    if (!state(commandId).enabled)
        return;
    switch (commandId) {
    case CommandId::Connect:
        context_.connect(ProgressWindow::Connecting);
        break;
    case CommandId::Disconnect:
        context_.disconnect();
        break;
    case CommandId::Preferences:
        runPreferences();
        break;
    case CommandId::Sounds:
        toggleSounds();
        break;
    case CommandId::SoundDepth:
        toggleSoundDepth();
        break;
    case CommandId::CreateChannel:
        createChannel();
        break;
    case CommandId::JoinChannel:
        context_.channelJoin().joinChannel(ChannelJoin::kJoinPromptId, false, false);
        break;
    case CommandId::ListChannels:
        context_.requestList();
        break;
    case CommandId::ListUsers:
        context_.requestNames();
        break;
    case CommandId::LeaveChannel:
        context_.membership().leaveChannel();
        break;
    case CommandId::Action:
        context_.channelView().sendAction();
        break;
    case CommandId::SendAddress:
        context_.addressAnnouncement().announceAddress();
        break;
    case CommandId::Squelch:
        context_.userCommands().squelchSelected();
        break;
    case CommandId::Kick:
    case CommandId::KickBan:
        context_.userCommands().kickSelected(commandId == CommandId::KickBan);
        break;
    case CommandId::LogMessages:
        context_.channelView().toggleLogging();
        break;
    case CommandId::HelpContents:
    case CommandId::HelpOnHelp:
    case CommandId::HelpIronvale:
    case CommandId::HelpDuskfall:
    case CommandId::HelpLarkspur:
        context_.helpCommands().run(commandId);
        break;
    case CommandId::About:
        runAboutBox();
        break;
    case CommandId::Exit:
        context_.closeMainWindow(0);
        break;
    default:
        break;
    }
}

void MenuCommands::runPreferences()
{
    PreferencesDialog dialog(context_.preferences(), context_.ui(), context_.helpOpener());
    const int answer = context_.runModal([&] { return context_.services().dialogs.runPreferencesDialog(dialog); });
    // Any answer other than Ok drops the dialog's edits. On Ok they are accepted into the record
    // before the context applies them.
    if (answer != DialogAnswer::Ok)
        return;
    dialog.accept();
    context_.applyPreferences();
}

void MenuCommands::runAboutBox()
{
    const AboutBox box;
    context_.runModal([&] {
        context_.services().dialogs.runAboutBox(box);
        // The about box gives no result to use, so the lambda returns 0 to fit runModal.
        return 0;
    });
}

void MenuCommands::toggleSounds()
{
    PreferencesRecord& preferences = context_.preferences();
    preferences.sounds = !preferences.sounds;
    // The enable sound is played after the flag has flipped.
    context_.sounds().play(SoundKind::Enable);
}

void MenuCommands::toggleSoundDepth()
{
    PreferencesRecord& preferences = context_.preferences();
    // Normalises to 0 or 1, so a stored depth of 2 flips to 0 and 0 flips to 1.
    preferences.soundDepth = preferences.soundDepth != 0 ? 0 : 1;
}

void MenuCommands::createChannel()
{
    // The channel list selection is cleared first, so no row stays selected behind the create
    // prompt.
    context_.channels().clearSelection();
    context_.channelJoin().joinChannel(ChannelJoin::kCreatePromptId, false, false);
}

}  // namespace tavlo

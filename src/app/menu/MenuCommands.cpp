/*
 * Decides for each menu and tool-bar command whether it is enabled and checked and how it reads,
 * and carries it out. menuState gathers a fresh snapshot from the session, the channel, the game,
 * the channel commands, the preferences, the installed products and the game link. state passes
 * that snapshot to menuCommandState and falls back to the menu table's text. run checks state
 * again before it dispatches. Dialogs run through messages.runHeld, and the sound toggles change
 * the shared PreferencesRecord in place.
 */
#include "app/menu/MenuCommands.h"

#include "app/common/AppMessages.h"
#include "app/common/ChannelCommands.h"
#include "app/common/ChannelControl.h"
#include "app/common/ClientParts.h"
#include "app/common/GameControl.h"
#include "app/common/GameLink.h"
#include "app/common/SessionControl.h"
#include "app/frontend/AppServices.h"
#include "app/frontend/DialogRunner.h"
#include "app/frontend/EventSounds.h"
#include "app/frontend/MessageOperations.h"
#include "app/frontend/ProgressWindow.h"
#include "app/menu/AboutBox.h"
#include "app/menu/HelpCommands.h"
#include "app/menu/MainMenu.h"
#include "chatui/ChatOutput.h"
#include "chatui/MenuStates.h"
#include "chatui/MessageDisplay.h"
#include "platform/EventLoop.h"
#include "platform/StringTable.h"
#include "settings/DisplayFont.h"
#include "settings/PreferencesDialog.h"
#include "settings/PreferencesRecord.h"
#include "update/InstalledProducts.h"
#include "update/ProductRecord.h"

#include <algorithm>

namespace tavlo {
namespace {

// The fallback used only when menuCommandState gives no decision: the About command and any
// command that helpTopic knows.
bool alwaysEnabled(int commandId) { return commandId == CommandId::About || helpTopic(commandId) != nullptr; }

}  // namespace

MenuCommands::MenuCommands(ClientParts& parts, SessionControl& session, ChannelControl& channel, GameControl& game,
                           ChannelCommands& commands, HelpCommands& help, const GameLink& link)
    : parts_(parts), session_(session), channel_(channel), game_(game), commands_(commands), help_(help), link_(link)
{
}

// Rebuilt on every call, so each state query sees the current connection, channel and preferences.
MenuState MenuCommands::menuState() const
{
    const PreferencesRecord& preferences = parts_.services.preferences;
    MenuState menu;
    menu.connected = session_.connected();
    menu.connecting = session_.connecting();
    menu.playing = game_.playing();
    menu.inChannel = channel_.inChannel();
    // A join counts as in progress from any of three sources: the channel commands, a pending
    // channel join, or a pending game creation.
    menu.joining = commands_.joinInProgress() || channel_.joinPending() || game_.createPending();
    menu.rejoining = game_.searchingChannel();
    menu.listOutstanding = channel_.listOutstanding();
    menu.namesOutstanding = channel_.namesOutstanding();
    menu.channelOperator = channel_.iAmOperator();
    menu.logging = commands_.logging();
    menu.soundsOn = preferences.sounds;
    // Any nonzero soundDepth counts as sixteen-bit, which matches toggleSoundDepth's flip between
    // 0 and 1.
    menu.sixteenBitSounds = preferences.soundDepth != 0;
    menu.inGameChannel = game_.inGameChannel();
    const ProductRecord* client = parts_.products.find(ProductSku::Tavlo);
    // False when the client's own product record is absent.
    menu.clientConfirmed = client && client->versionConfirmed;
    // True when at least one installed record has a game sku.
    menu.anyGameInstalled = std::any_of(parts_.products.records().begin(), parts_.products.records().end(),
                                        [](const ProductRecord& record) { return isGameSku(record.sku); });
    menu.linkRegistered = link_.registered();
    return menu;
}

MenuItemState MenuCommands::state(int commandId) const
{
    MenuItemState item;
    item.text = menuItemText(commandId);
    const auto decided = menuCommandState(commandId, menuState());
    // With no decision, the item keeps the table text, stays unchecked, and is enabled only
    // through alwaysEnabled.
    if (!decided) {
        // Help and the about box are always there.
        item.enabled = alwaysEnabled(commandId);
        return item;
    }
    item.enabled = decided->enabled;
    item.checked = decided->checked;
    // The first text id replaces the table text, and the second is appended after a space only
    // when the first is set. For example, ids {a, b} give "A B", {a, 0} give "A", and {0, b} keep
    // the table text.
    if (decided->textIds[0] != 0) {
        item.text = stringOrStandIn(decided->textIds[0]);
        if (decided->textIds[1] != 0)
            item.text += " " + stringOrStandIn(decided->textIds[1]);
    }
    return item;
}

void MenuCommands::run(int commandId)
{
    // Checked again here, so a command that was enabled when drawn but has since become disabled
    // does nothing.
    if (!state(commandId).enabled)
        return;
    switch (commandId) {
    case CommandId::Connect:
        session_.connect(ProgressWindow::Connecting);
        break;
    case CommandId::Disconnect:
        session_.disconnect();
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
        commands_.createChannel();
        break;
    case CommandId::JoinChannel:
        commands_.joinChannel();
        break;
    case CommandId::ListChannels:
        channel_.requestList();
        break;
    case CommandId::ListUsers:
        channel_.requestNames();
        break;
    case CommandId::LeaveChannel:
        channel_.leaveChannel();
        break;
    case CommandId::Action:
        commands_.sendAction();
        break;
    case CommandId::SendAddress:
        commands_.announceAddress();
        break;
    case CommandId::Squelch:
        commands_.squelchSelected();
        break;
    case CommandId::Kick:
    // Both commands share one handler, and the flag asks for a ban only for KickBan.
    case CommandId::KickBan:
        commands_.kickSelected(commandId == CommandId::KickBan);
        break;
    case CommandId::LogMessages:
        commands_.toggleLogging();
        break;
    case CommandId::HostIronvale:
        game_.hostGame(ProductSku::Ironvale);
        break;
    case CommandId::HostDuskfall:
        game_.hostGame(ProductSku::Duskfall);
        break;
    case CommandId::HostLarkspur:
        game_.hostGame(ProductSku::Larkspur);
        break;
    // All five help commands pass their own id on, and the help commands pick the topic from it.
    case CommandId::HelpContents:
    case CommandId::HelpOnHelp:
    case CommandId::HelpIronvale:
    case CommandId::HelpDuskfall:
    case CommandId::HelpLarkspur:
        help_.run(commandId);
        break;
    case CommandId::About:
        runAboutBox();
        break;
    case CommandId::Exit:
        // Ends the event loop with exit status 0.
        parts_.loop.quit(0);
        break;
    default:
        break;
    }
}

// accept runs only after an Ok answer, and only then are the font and the filter switch applied
// again.
void MenuCommands::runPreferences()
{
    PreferencesDialog dialog(parts_.services.preferences, parts_.ui, help_.opener());
    // runHeld returns the lambda's result, which is the dialog's answer.
    const int answer = parts_.messages.runHeld([&] { return parts_.services.dialogs.runPreferencesDialog(dialog); });
    if (answer != DialogAnswer::Ok)
        return;
    dialog.accept();
    applyPreferences();
}

void MenuCommands::runAboutBox()
{
    const AboutBox box;
    // runHeld expects an int result, so the lambda returns 0, and the value is not used.
    parts_.messages.runHeld([&] {
        parts_.services.dialogs.runAboutBox(box);
        return 0;
    });
}

void MenuCommands::toggleSounds()
{
    PreferencesRecord& preferences = parts_.services.preferences;
    preferences.sounds = !preferences.sounds;
    // The Enable sound is played after the flag has flipped.
    parts_.sounds.play(SoundKind::Enable);
}

void MenuCommands::toggleSoundDepth()
{
    PreferencesRecord& preferences = parts_.services.preferences;
    // Any nonzero depth becomes 0, and 0 becomes 1.
    preferences.soundDepth = preferences.soundDepth != 0 ? 0 : 1;
}

void MenuCommands::applyPreferences()
{
    parts_.display.setFont(displayFont(parts_.services.preferences));
    parts_.output.setFilterEnabled(parts_.services.preferences.filter);
}

bool MenuCommands::chooseDisplayFont()
{
    PreferencesRecord& preferences = parts_.services.preferences;
    const bool chosen =
        parts_.messages.runHeld([&] { return tavlo::chooseDisplayFont(preferences, parts_.ui) ? 1 : 0; }) != 0;
    // The display font changes only when a font was chosen; otherwise the display is left as it
    // was.
    if (chosen)
        parts_.display.setFont(displayFont(preferences));
    return chosen;
}

}  // namespace tavlo

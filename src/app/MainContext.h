#pragma once

#include "app/channel/ChannelMenu.h"
#include "app/channel/ChannelState.h"
#include "app/common/ClientParts.h"
#include "app/common/GameLink.h"
#include "app/common/LinesHold.h"
#include "app/common/MessageRouter.h"
#include "app/dispatch/ServerEventDispatcher.h"
#include "app/frontend/AppServices.h"
#include "app/frontend/EventSounds.h"
#include "app/frontend/MessageOperations.h"
#include "app/frontend/WindowChrome.h"
#include "app/game/GameChannel.h"
#include "app/game/Hosting.h"
#include "app/menu/HelpCommands.h"
#include "app/menu/MainMenu.h"
#include "app/menu/MenuCommands.h"
#include "app/session/IdlePass.h"
#include "app/session/Session.h"
#include "app/versions/VersionChecks.h"
#include "chatui/ChannelList.h"
#include "chatui/ChannelView.h"
#include "chatui/ChatOutput.h"
#include "chatui/ColourSlots.h"
#include "chatui/MessageDisplay.h"
#include "chatui/SquelchList.h"
#include "chatui/TopicPane.h"
#include "chatui/UserList.h"
#include "chatui/UserPopup.h"
#include "chatui/WordFilter.h"
#include "net/ErrorReporter.h"
#include "net/ServerLineParser.h"
#include "settings/ChannelLog.h"
#include "update/InstalledProducts.h"
#include "update/KnownGames.h"

#include <string>
#include <vector>

namespace tavlo {

class MainWindowListener;

// The application for the whole run: it owns the chat panes' cores and one controller per
// feature (session, channel, game, versions, menu), wires each to the narrow verbs of the
// others it uses, and routes the loop's messages, timers and idle passes to them. It keeps no
// state or rule of its own; what a front end calls here is passed to the feature that serves it.
class MainContext {
public:
    explicit MainContext(AppServices services);
    ~MainContext();
    MainContext(const MainContext&) = delete;
    MainContext& operator=(const MainContext&) = delete;

    // Another copy of the client serves the game link's name: its box was shown and this run
    // ends with -1 before any window shows.
    bool refusedAsSecondCopy() const { return refused_; }

    void setListener(MainWindowListener* listener);

    // The main menu and the tool bar, as every front end draws them.
    std::vector<MenuDefinition> mainMenu() const { return tavlo::mainMenu(products_); }
    std::vector<ToolBarItem> toolBar() const { return toolBarItems(products_); }
    MenuItemState menuCommand(int id) const { return menu_.state(id); }
    // A command of the menu or the tool bar; disabled commands do nothing. Exit ends the loop
    // with 0, after which the front end closes the window with shutDown().
    void onMenuCommand(int commandId) { menu_.run(commandId); }

    std::vector<UserPopupItem> userPopup(int row) { return channelMenu_.userPopup(row); }
    void userPopupChosen(UserPopupCommand command) { channelMenu_.userPopupChosen(command); }
    void channelRowActivated(int row) { channelMenu_.channelRowActivated(row); }
    void joinChannelRow(int row) { channelMenu_.joinChannelRow(row); }
    bool chooseDisplayFont() { return menu_.chooseDisplayFont(); }

    // The features.
    Session& session() { return session_; }
    const Session& session() const { return session_; }
    ChannelState& channel() { return channel_; }
    const ChannelState& channel() const { return channel_; }
    ChannelMenu& channelMenu() { return channelMenu_; }
    GameChannel& game() { return game_; }
    LobbyController& lobby() { return game_.lobby(); }
    const GameChannel& game() const { return game_; }
    IdlePass& idle() { return idle_; }
    VersionCheck& versionCheck() { return versions_.check(); }
    HelpCommands& helpCommands() { return help_; }
    GameLink& gameLink() { return gameLink_; }

    // The shared parts.
    EventLoop& loop() { return services_.loop; }
    Ui& ui() { return services_.ui; }
    const AppServices& services() const { return services_; }
    PreferencesRecord& preferences() { return services_.preferences; }
    MessageOperations& messages() { return messages_; }
    ErrorReporter& errors() { return errors_; }
    WindowChrome& chrome() { return chrome_; }
    const WindowChrome& chrome() const { return chrome_; }
    LinesHold& linesHold() { return hold_; }
    EventSounds& sounds() { return sounds_; }
    InstalledProducts& products() { return products_; }
    const KnownGames& knownGames() const { return knownGames_; }
    const ColourSlots& colours() const { return colours_; }
    MessageDisplay& display() { return display_; }
    const MessageDisplay& display() const { return display_; }
    ChatOutput& output() { return output_; }
    TopicPane& topicPane() { return topic_; }
    UserList& users() { return users_; }
    const UserList& users() const { return users_; }
    ChannelList& channels() { return channels_; }
    ChannelView& channelView() { return view_; }

private:
    AppServices services_;
    LinesHold hold_;
    MessageRouter router_;
    InstalledProducts products_;
    KnownGames knownGames_;
    ColourSlots colours_;
    MessageDisplay display_;
    WordFilter filter_;
    ChannelLog log_;
    ChatOutput output_;
    TopicPane topic_;
    SquelchList squelch_;
    UserList users_;
    ChannelList channels_;
    WindowChrome chrome_;
    EventSounds sounds_;
    HelpCommands help_;
    GameLink gameLink_;
    // The reporters act on the session, made below.
    ErrorReporter errors_;
    MessageOperations messages_;
    ClientParts parts_;
    GameChannel game_;
    ChannelState channel_;
    Session session_;
    ChannelView view_;
    ServerLineParser parser_;
    ServerEventDispatcher dispatcher_;
    VersionChecks versions_;
    ChannelMenu channelMenu_;
    Hosting hosting_;
    MenuCommands menu_;
    IdlePass idle_;
    bool refused_ = false;
};

}  // namespace tavlo

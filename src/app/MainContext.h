#pragma once

#include "app/AppServices.h"
#include "app/AppState.h"
#include "app/ChannelJoin.h"
#include "app/ChannelMembership.h"
#include "app/ConnectionLifecycle.h"
#include "app/ContextAddressHost.h"
#include "app/ContextUpdateHost.h"
#include "app/EventSounds.h"
#include "app/GameLink.h"
#include "app/HelpCommands.h"
#include "app/IdlePass.h"
#include "app/ListTimers.h"
#include "app/MainMenu.h"
#include "app/MenuCommands.h"
#include "app/MessageOperations.h"
#include "app/ProgressWindow.h"
#include "app/ServerEventDispatcher.h"
#include "app/UserCommands.h"
#include "chatui/AddressAnnouncement.h"
#include "chatui/ChannelList.h"
#include "chatui/ChannelView.h"
#include "chatui/ChatOutput.h"
#include "chatui/ChatSession.h"
#include "chatui/ColourSlots.h"
#include "chatui/MessageDisplay.h"
#include "chatui/SquelchList.h"
#include "chatui/TopicPane.h"
#include "chatui/UserList.h"
#include "chatui/UserListHost.h"
#include "chatui/UserPopup.h"
#include "chatui/WordFilter.h"
#include "net/ErrorReporter.h"
#include "net/ReceiveBuffer.h"
#include "net/ReporterHost.h"
#include "net/ServerConnection.h"
#include "net/ServerLineParser.h"
#include "settings/ChannelLog.h"
#include "settings/LoginIdentity.h"
#include "update/InstalledProducts.h"
#include "update/KnownGames.h"
#include "update/VersionCheck.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tavlo {

class MainWindowListener;

// The application's state for the whole run: the server connection with its receive buffer,
// the login identity, the product lists, the flags and counters, the chat windows' cores and
// the message operations. It takes the main window's messages, timers and idle passes from
// the loop and hands them to the part that serves them.
class MainContext : public ReporterHost, public ChatSession, public UserListHost {
public:
    explicit MainContext(AppServices services);
    ~MainContext() override;
    MainContext(const MainContext&) = delete;
    MainContext& operator=(const MainContext&) = delete;

    // The context of the running program (the latest one made), null when there is none.
    static MainContext* instance();

    void setListener(MainWindowListener* listener);

    // The loop's three entry points; the constructor installs them.
    void handleMessage(unsigned message, std::uintptr_t wparam, std::intptr_t lparam);
    void handleTimer(int id);
    void onIdle() { idle_.run(); }

    // The life cycle and the dispatcher.
    void connect(int mode) { lifecycle_.connect(mode); }
    void disconnect() override { lifecycle_.disconnect(); }
    void onLinesReady() { dispatcher_.onLinesReady(); }
    void requestNames();
    void requestList();

    // The main menu and the tool bar, as every front end draws them.
    std::vector<MenuDefinition> mainMenu() const { return tavlo::mainMenu(products_); }
    std::vector<ToolBarItem> toolBar() const { return toolBarItems(products_); }
    MenuItemState menuCommand(int id) const { return menu_.state(id); }
    // A command of the menu or the tool bar; disabled commands do nothing. Exit ends the loop
    // with 0, after which the front end runs shutDown().
    void onMenuCommand(int commandId) { menu_.run(commandId); }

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
    // A right click on the message display: the font chooser, whose choice is stored in the
    // preferences and used for text shown from then on. Returns whether a font was chosen.
    bool chooseDisplayFont();

    // Runs a modal window of the client (holding server lines while a lobby is open).
    int runModal(const std::function<int()>& modal) { return messages_.runHeld(modal); }
    // The display font and the word-filter switch follow the preferences.
    void applyPreferences();
    HelpOpener helpOpener() { return help_.opener(); }

    // Message operations.
    void showMessage(int textId, int captionId) { messages_.showMessage(textId, captionId); }
    void showMessageText(const std::string& text, int captionId) { messages_.showMessageText(text, captionId); }
    void showNotice(int textId, int captionId) { messages_.showNotice(textId, captionId); }
    void showNoticeText(const std::string& text, int captionId) { messages_.showNoticeText(text, captionId); }
    void setStatus(int id) { messages_.setStatus(id); }
    MessageOperations& messages() { return messages_; }

    // The quitting latch and the dispatcher's hold.
    bool quitting() const { return quitting_ != 0; }
    bool dispatchSuspended() const { return dispatchSuspended_; }
    void setDispatchSuspended(bool suspended) { dispatchSuspended_ = suspended; }

    // The connection; null when there is none.
    ServerConnection* connection() { return connection_.get(); }
    ServerConnection& makeConnection();
    void destroyConnection();
    // The connection ends without QUIT (the server closed it, or an update refused it): it is
    // destroyed and the windows show the disconnected state.
    void closeSession();
    // The current channel ("" without a connection).
    std::string currentChannel() const;

    // The progress window, open or not.
    ProgressWindow* progress() { return progress_ ? &*progress_ : nullptr; }
    void openProgress(int mode);
    void advanceProgress(int n);
    void closeProgress();

    void setWaitCursor(bool wait);
    bool waitCursor() const { return waitCursor_; }
    void refreshTitle();
    const std::string& title() const { return title_; }
    void setBanner(int bitmapId);

    // ReporterHost.
    void setQuitting() override { quitting_ = 1; }
    void showMessageBox(const std::string& text, const std::string& caption, MessageIcon icon) override;
    void stopConnectionTimers() override;
    void closeMainWindow(int exitStatus) override;
    void postQuit(int exitCode) override;

    // ChatSession.
    bool connected() const override { return state.connected; }
    bool inChannel() const override { return state.inChannel; }
    std::string nickname() const override { return identity_.nickname; }
    bool say(const std::string& text) override;
    bool sayTo(const std::string& nicknames, const std::string& text) override;
    bool action(const std::string& text) override;
    void suspendNotifications() override;
    void enableNotifications() override;

    // UserListHost.
    std::string ownNickname() const override { return identity_.nickname; }
    void ownOperatorChanged(bool isOperator) override { state.iAmOperator = isOperator; }
    void selectionEmptied() override { view_.info().selectionLost(); }

    // Whether `name` is the user's own nickname.
    bool isOwnNickname(std::string_view name) const;

    AppState state;

    EventLoop& loop() { return services_.loop; }
    Ui& ui() { return services_.ui; }
    const AppServices& services() const { return services_; }
    LobbyPanels& lobby() { return services_.lobby; }
    PreferencesRecord& preferences() { return services_.preferences; }
    ReceiveBuffer& receiveBuffer() { return buffer_; }
    ServerLineParser& parser() { return parser_; }
    LoginIdentity& identity() { return identity_; }
    InstalledProducts& products() { return products_; }
    const KnownGames& knownGames() const { return knownGames_; }
    ErrorReporter& errors() { return errors_; }
    const ColourSlots& colours() const { return colours_; }
    MessageDisplay& display() { return display_; }
    ChatOutput& output() { return output_; }
    const WordFilter& wordFilter() const { return filter_; }
    TopicPane& topicPane() { return topic_; }
    UserList& users() { return users_; }
    ChannelList& channels() { return channels_; }
    ChannelView& channelView() { return view_; }
    EventSounds& sounds() { return sounds_; }
    ChannelMembership& membership() { return membership_; }
    ChannelJoin& channelJoin() { return channelJoin_; }
    UserCommands& userCommands() { return userCommands_; }
    HelpCommands& helpCommands() { return help_; }
    AddressAnnouncement& addressAnnouncement() { return address_; }
    GameLink& gameLink() { return gameLink_; }
    ListTimers& listTimers() { return timers_; }
    VersionCheck& versionCheck() { return versionCheck_; }

private:
    AppServices services_;
    std::uint32_t quitting_ = 0;
    bool dispatchSuspended_ = false;
    std::unique_ptr<ServerConnection> connection_;
    ReceiveBuffer buffer_;
    LoginIdentity identity_;
    InstalledProducts products_;
    KnownGames knownGames_;
    ErrorReporter errors_;
    ServerLineParser parser_;
    ColourSlots colours_;
    MessageDisplay display_;
    WordFilter filter_;
    ChannelLog log_;
    ChatOutput output_;
    TopicPane topic_;
    SquelchList squelch_;
    UserList users_;
    ChannelList channels_;
    ChannelView view_;
    MessageOperations messages_;
    EventSounds sounds_;
    std::optional<ProgressWindow> progress_;
    std::string title_;
    bool waitCursor_ = false;
    MainWindowListener* listener_ = nullptr;
    ChannelMembership membership_;
    HelpCommands help_;
    ChannelJoin channelJoin_;
    UserCommands userCommands_;
    ContextAddressHost addressHost_;
    AddressAnnouncement address_;
    GameLink gameLink_;
    MenuCommands menu_;
    ConnectionLifecycle lifecycle_;
    ServerEventDispatcher dispatcher_;
    IdlePass idle_;
    ListTimers timers_;
    ContextUpdateHost updateHost_;
    VersionCheck versionCheck_;
};

}  // namespace tavlo

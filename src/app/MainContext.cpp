#include "app/MainContext.h"

#include "app/AppMessages.h"
#include "app/MainWindowListener.h"
#include "chatui/AddressDetection.h"
#include "chatui/NameKey.h"
#include "chatui/WindowTitle.h"
#include "net/SocketNotification.h"
#include "platform/StringTable.h"
#include "settings/Configuration.h"
#include "settings/DisplayFont.h"
#include "settings/PreferencesRecord.h"

namespace tavlo {
namespace {

MainContext* gInstance = nullptr;

constexpr int kProductTitleId = 315;
constexpr std::uintptr_t kBanFlag = 1;

unsigned progressElements(int mode)
{
    switch (mode) {
    case ProgressWindow::Connecting:
        return ProgressWindow::Bar | ProgressWindow::Clock;
    case ProgressWindow::Reconnecting:
        return ProgressWindow::Bar | ProgressWindow::Clock | ProgressWindow::CancelButton;
    default:
        return 0;
    }
}

}  // namespace

MainContext::MainContext(AppServices services)
    : services_(std::move(services)),
      identity_(defaultLoginIdentity(services_.configuration)),
      errors_(*this),
      parser_(errors_, [this](std::string_view nick) { return users_.isSquelched(nick); }),
      log_(services_.ui, stringOrStandIn(kProductTitleId)),
      output_(display_, filter_, log_),
      users_(squelch_, true),
      channels_([this](int number) { return knownGames_.mapAlias(number); }),
      view_(output_, *this, users_, services_.ui, errors_),
      messages_(services_.ui, services_.loop, output_, [this] { return state.inGameChannel; },
                [this](bool suspended) { dispatchSuspended_ = suspended; }),
      sounds_(services_.ui, services_.preferences),
      membership_(*this),
      help_(services_.help),
      channelJoin_(*this),
      userCommands_(*this),
      addressHost_(*this),
      address_({view_, output_, *this, users_, addressHost_, addressHost_, services_.ui, errors_},
               networkDetectors(services_.loop, services_.configuration.addressHost)),
      gameLink_(services_.loop),
      menu_(*this),
      lifecycle_(*this),
      dispatcher_(*this),
      idle_(*this),
      timers_(*this),
      updateHost_(*this),
      versionCheck_(products_, services_.ui, updateHost_, services_.installer, services_.configuration.supportAddress)
{
    products_.loadInstalledProducts();
    users_.setHost(this);
    applyPreferences();
    log_.setDirectory(services_.installDirectory);
    windowTitle("", title_);
    sounds_.play(SoundKind::Welcome);
    filter_.loadFromDirectory(services_.installDirectory);

    EventLoop& loop = services_.loop;
    loop.setMessageHandler([this](unsigned message, std::uintptr_t wparam, std::intptr_t lparam) {
        handleMessage(message, wparam, lparam);
    });
    loop.setTimerHandler([this](int id) { handleTimer(id); });
    loop.setIdleHandler([this] { onIdle(); });
    gInstance = this;
}

MainContext::~MainContext()
{
    EventLoop& loop = services_.loop;
    loop.setMessageHandler({});
    loop.setTimerHandler({});
    loop.setIdleHandler({});
    for (int id : {kListRefreshTimer, kAdvertTimer, kGameProbeTimer, kChannelSearchTimer, kProgressClockTimer})
        loop.killTimer(id);
    destroyConnection();
    if (gInstance == this)
        gInstance = nullptr;
}

MainContext* MainContext::instance() { return gInstance; }

void MainContext::setListener(MainWindowListener* listener)
{
    listener_ = listener;
    messages_.setListener(listener);
}

void MainContext::handleMessage(unsigned message, std::uintptr_t wparam, std::intptr_t lparam)
{
    switch (message) {
    case kSocketNotificationMessage:
        onSocketNotification(connection_.get(), lparam, buffer_, errors_);
        break;
    case kLinesReadyMessage:
        onLinesReady();
        break;
    case kPauseMessage:
        view_.pause();
        break;
    case kInputEnterMessage:
        view_.sendTypedText();
        break;
    case kKickFromPopupMessage:
        userCommands_.kickClicked(wparam == kBanFlag);
        break;
    case kSquelchFromPopupMessage:
        userCommands_.squelchClicked();
        break;
    case kJoinSelectedMessage:
        // A click on the list while a listing arrives is ignored.
        if (!channels_.listing())
            channelJoin_.joinChannel(ChannelJoin::kJoinPromptId, false, true);
        break;
    case kMakeOperatorMessage:
        userCommands_.makeOperatorClicked();
        break;
    case kQuitMessage:
        services_.loop.quit(static_cast<int>(lparam));
        break;
    default:
        break;
    }
}

void MainContext::handleTimer(int id)
{
    switch (id) {
    case kListRefreshTimer:
        timers_.onListRefresh();
        break;
    case kAdvertTimer:
        timers_.onAdvertTick();
        break;
    case kProgressClockTimer:
        if (progress_) {
            progress_->tick();
            if (listener_)
                listener_->progressChanged();
        }
        break;
    default:
        break;
    }
}

std::vector<UserPopupItem> MainContext::userPopup(int row)
{
    users_.setLastClicked(row);
    const UserEntry* entry = users_.lastClicked();
    if (!entry)
        return {};
    return userPopupItems(users_.isSquelched(entry->name), state.iAmOperator, state.inGameChannel);
}

void MainContext::userPopupChosen(UserPopupCommand command)
{
    EventLoop& loop = services_.loop;
    switch (command) {
    case UserPopupCommand::ToggleSquelch:
        loop.post(kSquelchFromPopupMessage);
        break;
    case UserPopupCommand::Kick:
        loop.post(kKickFromPopupMessage, 0);
        break;
    case UserPopupCommand::KickBan:
        loop.post(kKickFromPopupMessage, kBanFlag);
        break;
    case UserPopupCommand::MakeOperator:
        loop.post(kMakeOperatorMessage);
        break;
    case UserPopupCommand::Separator:
        break;
    }
}

void MainContext::channelRowActivated(int row)
{
    if (channels_.activate(row).join)
        joinChannelRow(row);
}

void MainContext::joinChannelRow(int row)
{
    if (channels_.rowAt(row).kind != ChannelRowKind::Channel)
        return;
    channels_.clearSelection();
    channels_.setRowSelected(row, true);
    services_.loop.post(kJoinSelectedMessage);
}

bool MainContext::chooseDisplayFont()
{
    PreferencesRecord& preferences = services_.preferences;
    const bool chosen =
        runModal([&] { return tavlo::chooseDisplayFont(preferences, services_.ui) ? 1 : 0; }) != 0;
    if (chosen)
        display_.setFont(displayFont(preferences));
    return chosen;
}

void MainContext::applyPreferences()
{
    display_.setFont(displayFont(services_.preferences));
    output_.setFilterEnabled(services_.preferences.filter);
}

void MainContext::requestNames()
{
    if (state.connected && state.inChannel && !state.namesRequested && !state.namesOutstanding) {
        state.namesRequested = true;
        state.namesOutstanding = true;
    }
}

void MainContext::requestList()
{
    if (state.connected && !state.listRequested && !state.listOutstanding) {
        state.listRequested = true;
        state.listOutstanding = true;
    }
}

ServerConnection& MainContext::makeConnection()
{
    destroyConnection();
    connection_ = std::make_unique<ServerConnection>(services_.loop, errors_);
    return *connection_;
}

void MainContext::destroyConnection()
{
    if (!connection_)
        return;
    connection_->close();
    connection_.reset();
}

void MainContext::closeSession()
{
    destroyConnection();
    lifecycle_.resetToDisconnected();
}

std::string MainContext::currentChannel() const { return connection_ ? connection_->channel() : std::string(); }

void MainContext::openProgress(int mode)
{
    closeProgress();
    progress_.emplace();
    progress_->setMode(mode, progressElements(mode), kCancelReturnMessage);
    if (progress_->steps() > 0)
        services_.loop.setTimer(kProgressClockTimer, kProgressClockIntervalMs);
    if (listener_)
        listener_->progressChanged();
}

void MainContext::advanceProgress(int n)
{
    if (!progress_)
        return;
    progress_->advance(n);
    if (listener_)
        listener_->progressChanged();
}

void MainContext::closeProgress()
{
    if (!progress_)
        return;
    services_.loop.killTimer(kProgressClockTimer);
    progress_.reset();
    if (listener_)
        listener_->progressChanged();
}

void MainContext::setWaitCursor(bool wait)
{
    waitCursor_ = wait;
    if (listener_)
        listener_->waitCursorChanged(wait);
}

void MainContext::refreshTitle()
{
    if (!windowTitle(state.inChannel ? currentChannel() : std::string(), title_))
        return;
    if (listener_)
        listener_->titleChanged(title_);
}

void MainContext::setBanner(int bitmapId)
{
    state.bannerBitmap = bitmapId;
    if (listener_)
        listener_->bannerChanged(bitmapId);
}

void MainContext::showMessageBox(const std::string& text, const std::string& caption, MessageIcon icon)
{
    services_.ui.messageBox(text, caption, icon, MessageButtons::Ok);
}

void MainContext::stopConnectionTimers()
{
    timers_.stopAdvertising();
    services_.loop.killTimer(kListRefreshTimer);
    services_.loop.killTimer(kChannelSearchTimer);
    state.searchAttempts = 0;
}

void MainContext::closeMainWindow(int exitStatus) { services_.loop.quit(exitStatus); }

void MainContext::postQuit(int exitCode) { services_.loop.post(kQuitMessage, 0, exitCode); }

bool MainContext::say(const std::string& text) { return connection_ && connection_->say(text.c_str()); }

bool MainContext::sayTo(const std::string& nicknames, const std::string& text)
{
    return connection_ && connection_->sayTo(nicknames.c_str(), text.c_str());
}

bool MainContext::action(const std::string& text) { return connection_ && connection_->action(text.c_str()); }

void MainContext::suspendNotifications()
{
    if (connection_)
        connection_->disableNotifications();
}

void MainContext::enableNotifications()
{
    if (connection_)
        connection_->enableNotifications();
}

bool MainContext::isOwnNickname(std::string_view name) const
{
    return !name.empty() && equalsIgnoringCase(name, identity_.nickname);
}

}  // namespace tavlo

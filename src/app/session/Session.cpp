/*
 * Owns the server connection and the session's flags, and moves them through connect, login
 * completion, disconnect and session end. connect asks for an identity once per session, opens a
 * fresh ServerConnection, and leaves connecting_ set until loginComplete. disconnect sends a quit
 * and waits, while endSession and streamEnded retire the connection. A retired connection is
 * closed but kept until the next makeConnection. An end-of-stream notice posts two messages, so
 * the lines already read are dispatched before streamEnded runs.
 */
#include "app/session/Session.h"

#include "app/common/AppMessages.h"
#include "app/common/ChannelControl.h"
#include "app/common/ClientParts.h"
#include "app/common/GameControl.h"
#include "app/common/StatusIds.h"
#include "app/frontend/AppServices.h"
#include "app/frontend/DialogRunner.h"
#include "app/frontend/MessageOperations.h"
#include "app/frontend/ProgressWindow.h"
#include "app/frontend/WindowChrome.h"
#include "chatui/ChatOutput.h"
#include "chatui/NameKey.h"
#include "net/ErrorReporter.h"
#include "net/ServerConnection.h"
#include "platform/EventLoop.h"
#include "settings/Configuration.h"
#include "settings/ConnectionInfoDialog.h"
#include "settings/NicknameStore.h"
#include "update/InstalledProducts.h"
#include "update/ProductRecord.h"

namespace tavlo {
namespace {

constexpr int kServerClosedId = 451;

// The front end's dialog runner in the form the dialog's core asks for.
class RunnerView : public ConnectionInfoView {
public:
    explicit RunnerView(DialogRunner& runner) : runner_(runner) {}
    int runModal(ConnectionInfoDialog& dialog) override { return runner_.runConnectionInfoDialog(dialog); }

private:
    DialogRunner& runner_;
};

// With no client record, present stays false and the version fields keep their defaults.
ClientProduct clientProduct(const InstalledProducts& products)
{
    ClientProduct product;
    if (const ProductRecord* record = products.find(ProductSku::Tavlo)) {
        product.present = true;
        product.version = record->version;
        product.versionConfirmed = record->versionConfirmed;
    }
    return product;
}

}  // namespace

Session::Session(ClientParts& parts, ChannelControl& channel, GameControl& game, HelpOpener helpOpener)
    : parts_(parts),
      channel_(channel),
      game_(game),
      helpOpener_(std::move(helpOpener)),
      identity_(defaultLoginIdentity(parts.services.configuration))
{
}

Session::~Session()
{
    // Closes a live connection; one that was already retired was closed when it was retired.
    if (connection_)
        connection_->close();
}

bool Session::isOwnNickname(std::string_view name) const
{
    // An empty name never matches, even if the stored nickname is empty.
    return !name.empty() && equalsIgnoringCase(name, identity_.nickname);
}

std::string Session::currentChannel() const { return connection_ ? connection_->channel() : std::string(); }

void Session::connect(int mode)
{
    // A second connect while one is running or established is ignored.
    if (connecting_ || connected_)
        return;
    if (!identityConfirmed_) {
        // The dialog runs modally, so the connection state is checked again once it returns.
        askIdentity();
        if (!identityConfirmed_ || connected_ || connecting_)
            return;
    }
    // A new connection starts afresh: the failure that latched before belongs to the last one.
    quitting_ = 0;
    parts_.messages.setStatus(StatusId::Connecting);
    connecting_ = true;
    connected_ = false;
    // With no password, no connection is made: the status becomes FailedLogin and connecting_ is
    // cleared again.
    if (identity_.password.empty()) {
        parts_.messages.setStatus(StatusId::FailedLogin);
        connecting_ = false;
        return;
    }
    parts_.chrome.setWaitCursor(true);
    parts_.chrome.openProgress(mode);

    // Any earlier connection is closed, and the earlier retired one is freed.
    ServerConnection& connection = makeConnection();
    LoginOptions options;
    options.server = parts_.services.configuration.server;
    options.product = clientProduct(parts_.products);
    const ConnectionIdentity sent{identity_.userName, identity_.hostName, identity_.realName, identity_.nickname,
                                  identity_.password};
    const bool loginSent = connection.open(sent, identity_.server, static_cast<std::uint16_t>(identity_.port), options);
    // The login may have failed and ended the session already.
    if (connection_.get() != &connection)
        return;
    parts_.chrome.advanceProgress(1);
    // connecting_ stays set until loginComplete clears it.
    if (loginSent) {
        connection.setChannel("");
        connection.setTopic("");
        return;
    }
    connecting_ = false;
    connected_ = false;
}

void Session::askIdentity()
{
    NicknameStore store;
    ConnectionInfoDialog dialog(store, parts_.ui, helpOpener_);
    RunnerView view(parts_.services.dialogs);
    // identityConfirmed_ is set only when the dialog confirms; otherwise connect returns without
    // connecting.
    if (dialog.chooseIdentity(view, identity_))
        identityConfirmed_ = true;
}

// Skips the identity dialog for an identity that was already chosen.
void Session::connectConfirmed()
{
    identityConfirmed_ = true;
    connect(ProgressWindow::Connecting);
}

ServerConnection& Session::makeConnection()
{
    if (connection_)
        connection_->close();
    retired_.reset();
    // Bytes left over from the old connection must not be read as lines of the new one.
    buffer_.clear();
    connection_ = std::make_unique<ServerConnection>(parts_.loop, parts_.errors);
    connection_->setLineSink(sink_);
    return *connection_;
}

void Session::retireConnection()
{
    if (!connection_)
        return;
    connection_->close();
    retired_ = std::move(connection_);
}

void Session::loginComplete()
{
    connected_ = true;
    parts_.messages.setStatus(StatusId::Connected);
    parts_.chrome.advanceProgress(1);
    // The progress window stays open while the game is searching for a channel.
    if (!game_.searchingChannel())
        parts_.chrome.closeProgress();
    connecting_ = false;
    parts_.chrome.setWaitCursor(false);
    channel_.loggedIn();
}

void Session::disconnect()
{
    if (!connected_ && !connecting_)
        return;
    resetWindows();
    // While quitting, the windows are reset, but the flags are kept and no quit is sent to the
    // server.
    if (quitting())
        return;
    parts_.messages.setStatus(StatusId::Disconnecting);
    clearSession();
    // The connection stays until the server's closing line (or the end of the stream) ends it.
    if (connection_)
        connection_->quit();
}

void Session::endSession(int statusId)
{
    // The buffer is cleared and the connection retired before the windows and the flags are reset,
    // and the status is set last.
    buffer_.clear();
    retireConnection();
    resetWindows();
    if (!quitting())
        clearSession();
    parts_.messages.setStatus(statusId);
}

void Session::onSocketNotification(std::uintptr_t socket, std::intptr_t lparam)
{
    // The tavlo:: prefix reaches the free function of the same name. The connection may be null
    // here.
    const SocketNotice notice = tavlo::onSocketNotification(connection_.get(), socket, lparam, buffer_, parts_.errors);
    if (notice != SocketNotice::StreamEnded)
        return;
    // What the server said before it closed is dispatched first: a closing line it sent ends
    // the session with its own meaning, and the end below then finds another connection.
    parts_.loop.post(kLinesReadyMessage);
    parts_.loop.post(kStreamEndedMessage, socket);
}

void Session::streamEnded(std::uintptr_t socket)
{
    // A notice whose socket serial is not the current connection's is ignored. For example, an old
    // connection replaced by a new one no longer matches.
    if (!connection_ || connection_->socket().serial() != socket)
        return;
    endSession(StatusId::NotConnected);
    parts_.messages.showNotice(kServerClosedId, StringId::ErrorCaption);
}

void Session::showMessageBox(const std::string& text, const std::string& caption, MessageIcon icon)
{
    parts_.ui.messageBox(text, caption, icon, MessageButtons::Ok);
}

void Session::stopConnectionTimers()
{
    // The list-refresh, advert and channel-search timers all end with the connection.
    for (int id : {kListRefreshTimer, kAdvertTimer, kChannelSearchTimer})
        parts_.loop.killTimer(id);
}

void Session::connectionFailed()
{
    // The latch has kept the failure from cascading (no QUIT on the broken connection, no
    // second box); the session still ends as any other does.
    quitting_ = 0;
    endSession(StatusId::NotConnected);
}

void Session::closeMainWindow(int exitStatus) { parts_.loop.quit(exitStatus); }

void Session::postQuit(int exitCode)
{
    // The flag is set before the quit message is posted.
    quitPosted_ = true;
    parts_.loop.post(kQuitMessage, 0, exitCode);
}

void Session::resetWindows()
{
    parts_.chrome.setWaitCursor(false);
    stopConnectionTimers();
    // The progress window stays open while a game is being played.
    if (!game_.playing())
        parts_.chrome.closeProgress();
}

void Session::clearSession()
{
    connected_ = false;
    connecting_ = false;
    // Clearing this makes the next connect ask for an identity again.
    identityConfirmed_ = false;
    channel_.sessionEnded();
    game_.sessionEnded();
    // The title is refreshed with an empty channel name.
    parts_.chrome.refreshTitle("");
}

}  // namespace tavlo

/*
 * Handles connecting and disconnecting. connect confirms the identity through the connection-info
 * dialog when needed, then opens a new server connection with the login identity, the configured
 * server and the client's own product record, and sets the connecting flag and the progress
 * window. disconnect and resetToDisconnected both reset the wait cursor, the connection timers and
 * the progress window, then clear the session flags and lists unless the client is quitting.
 * disconnect also ends a game in play, closes a lobby and sends QUIT.
 */
#include "app/ConnectionLifecycle.h"

#include "app/AppMessages.h"
#include "app/DialogRunner.h"
#include "app/LobbyPanels.h"
#include "app/MainContext.h"
#include "app/StatusIds.h"
#include "settings/Configuration.h"
#include "settings/ConnectionInfoDialog.h"
#include "settings/NicknameStore.h"
#include "update/ProductRecord.h"

namespace tavlo {
namespace {

// The front end's dialog runner in the form the dialog's core asks for.
class RunnerView : public ConnectionInfoView {
public:
    // Adapts the DialogRunner to the view interface that ConnectionInfoDialog runs against.
    explicit RunnerView(DialogRunner& runner) : runner_(runner) {}
    int runModal(ConnectionInfoDialog& dialog) override { return runner_.runConnectionInfoDialog(dialog); }

private:
    DialogRunner& runner_;
};

// Builds the product info sent with the login. When no Tavlo record is installed, present stays
// false and the other fields keep their defaults.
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

void ConnectionLifecycle::connect(int mode)
{
    AppState& state = context_.state;
    // A connect while one is in progress or already established does nothing.
    if (state.connecting || state.connected)
        return;
    if (!state.identityConfirmed) {
        confirmIdentity();
        // The dialog is modal, so the state is checked again afterwards. A cancelled dialog leaves
        // identityConfirmed false, and a connect may have begun while the dialog was open.
        if (!state.identityConfirmed || state.connected || state.connecting)
            return;
    }
    context_.setStatus(StatusId::Connecting);
    state.connecting = true;
    state.connected = false;
    const LoginIdentity& identity = context_.identity();
    // With an empty password the status shows a failed login and the flags are cleared before any
    // connection is made.
    if (identity.password.empty()) {
        context_.setStatus(StatusId::FailedLogin);
        state.connecting = false;
        state.connected = false;
        return;
    }
    context_.setWaitCursor(true);
    context_.openProgress(mode);

    ServerConnection& connection = context_.makeConnection();
    LoginOptions options;
    options.server = context_.services().configuration.server;
    options.product = clientProduct(context_.products());
    const ConnectionIdentity sent{identity.userName, identity.hostName, identity.realName, identity.nickname,
                                  identity.password};
    // The port is narrowed to 16 bits for the socket address.
    const bool loginSent = connection.open(sent, identity.server, static_cast<std::uint16_t>(identity.port), options);
    context_.advanceProgress(1);
    // After a sent login the connecting flag stays set, and the connection's channel and topic
    // start empty.
    if (loginSent) {
        connection.setChannel("");
        connection.setTopic("");
        return;
    }
    state.connecting = false;
    state.connected = false;
}

void ConnectionLifecycle::confirmIdentity()
{
    NicknameStore store;
    ConnectionInfoDialog dialog(store, context_.ui(), context_.helpOpener());
    RunnerView view(context_.services().dialogs);
    if (dialog.chooseIdentity(view, context_.identity()))
        context_.state.identityConfirmed = true;
}

void ConnectionLifecycle::disconnect()
{
    AppState& state = context_.state;
    if (!state.connected && !state.connecting)
        return;
    resetWindows();
    // While quitting only the windows are reset. The session state, the game and lobby cleanup,
    // and QUIT are skipped.
    if (context_.quitting())
        return;
    context_.setStatus(StatusId::Disconnecting);
    clearSession();
    // A running game's probe timer is killed and both game flags are cleared.
    if (state.playing) {
        context_.loop().killTimer(kGameProbeTimer);
        state.playing = false;
        state.startingGame = false;
    }
    if (state.inGameChannel) {
        context_.lobby().closeLobby();
        state.inGameChannel = false;
    }
    if (ServerConnection* connection = context_.connection())
        connection->quit();
}

void ConnectionLifecycle::resetToDisconnected()
{
    resetWindows();
    if (!context_.quitting())
        clearSession();
}

void ConnectionLifecycle::resetWindows()
{
    context_.setWaitCursor(false);
    context_.stopConnectionTimers();
    // The progress window stays open while a game is playing.
    if (!context_.state.playing)
        context_.closeProgress();
}

void ConnectionLifecycle::clearSession()
{
    AppState& state = context_.state;
    state.connected = false;
    state.connecting = false;
    state.inChannel = false;
    state.namesOutstanding = false;
    state.listOutstanding = false;
    // Clearing this makes the next connect ask for the nickname and password again.
    state.identityConfirmed = false;
    context_.refreshTitle();
    context_.channelView().resume();
    context_.topicPane().clear();
    context_.channels().clear();
    context_.users().clear(false);
}

}  // namespace tavlo

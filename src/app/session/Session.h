#pragma once

#include "app/common/SessionControl.h"
#include "net/ReceiveBuffer.h"
#include "net/ReporterHost.h"
#include "net/SocketNotification.h"
#include "settings/HelpFile.h"
#include "settings/LoginIdentity.h"

#include <cstdint>
#include <memory>

namespace tavlo {

class ChannelControl;
struct ClientParts;
class GameControl;
class LineSink;
class ServerConnection;

// The session with the chat server: the connection with its receive buffer, the login identity,
// and the connecting, connected and confirmed states. Every way a session ends (the user's
// Disconnect, the server's closing line or an ERROR it does not explain, the end of the stream,
// a socket error, a refused login) runs the same reset, so no state of a session outlives it.
// It is also what the error reporters act on, with the quitting latch.
class Session : public SessionControl, public ReporterHost {
public:
    // `helpOpener` serves the Help button of the nickname dialog.
    Session(ClientParts& parts, ChannelControl& channel, GameControl& game, HelpOpener helpOpener);
    ~Session() override;
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // SessionControl.
    ServerConnection* connection() override { return connection_.get(); }
    bool connected() const override { return connected_; }
    bool connecting() const override { return connecting_; }
    std::string nickname() const override { return identity_.nickname; }
    bool isOwnNickname(std::string_view name) const override;
    std::string currentChannel() const override;
    void connect(int mode) override;
    void disconnect() override;
    void closeConnection() override { endSession(kNotConnectedStatus); }
    void connectConfirmed() override;

    LoginIdentity& identity() { return identity_; }
    const LoginIdentity& identity() const { return identity_; }
    bool identityConfirmed() const { return identityConfirmed_; }
    // The nickname dialog (or a reconnect) confirmed the identity: connect asks no more.
    void confirmIdentity() { identityConfirmed_ = true; }
    ReceiveBuffer& receiveBuffer() { return buffer_; }
    bool quitting() const { return quitting_ != 0; }
    // The run ends through a posted quit (a kill, a refused copy, the account program taking
    // over): the main window's closing steps do not run.
    bool quitPosted() const { return quitPosted_; }
    // From now on lines go to `sink` instead of a socket (tests).
    void setLineSink(LineSink* sink) { sink_ = sink; }

    // The server's events.
    void loginComplete();
    // The connection ends without QUIT and the windows show the disconnected state with
    // `statusId`; lines still buffered for it are dropped.
    void endSession(int statusId);
    // The socket notification message.
    void onSocketNotification(std::uintptr_t socket, std::intptr_t lparam);
    // The server closed the stream of `socket` (posted after the lines it sent before).
    void streamEnded(std::uintptr_t socket);

    // ReporterHost.
    void setQuitting() override { quitting_ = 1; }
    void showMessageBox(const std::string& text, const std::string& caption, MessageIcon icon) override;
    void stopConnectionTimers() override;
    // A recoverable socket error, its box shown: the failed connection ends the session, and the
    // latch is released so that the rest of the run saves and says goodbye as usual.
    void connectionFailed() override;
    void closeMainWindow(int exitStatus) override;
    void postQuit(int exitCode) override;

    static constexpr int kNotConnectedStatus = 351;

private:
    // Asks for the nickname and password when the identity is not confirmed yet.
    void askIdentity();
    ServerConnection& makeConnection();
    // The connection object may be the caller of the reporter that ends the session; it is
    // kept aside until the next connect instead of being destroyed under its own call.
    void retireConnection();
    void resetWindows();
    void clearSession();

    ClientParts& parts_;
    ChannelControl& channel_;
    GameControl& game_;
    HelpOpener helpOpener_;
    LoginIdentity identity_;
    ReceiveBuffer buffer_;
    std::unique_ptr<ServerConnection> connection_;
    std::unique_ptr<ServerConnection> retired_;
    LineSink* sink_ = nullptr;
    bool connected_ = false;
    bool connecting_ = false;
    bool identityConfirmed_ = false;
    std::uint32_t quitting_ = 0;
    bool quitPosted_ = false;
};

}  // namespace tavlo

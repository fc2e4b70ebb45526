/*
 * Manages the connection's lifetime: open() stores the identity, then either treats a line sink as
 * the open connection or resolves, creates, binds and connects a socket, registers for event-loop
 * notification and runs the login. close() turns notification off before closing the socket.
 * sendLine delivers the formatted outLine to the sink or the socket and reports socket failures
 * through the ErrorReporter. socketOpen_, selectActive_ and loginSent_ record how far open() got.
 */
#include "net/ServerConnection.h"

#include "net/ErrorReporter.h"
#include "net/Login.h"
#include "net/Messages.h"
#include "platform/TextBounds.h"

#include <arpa/inet.h>
#include <netinet/in.h>

namespace tavlo {
namespace {

constexpr int kHostNotFoundText = 336;

}  // namespace

ServerConnection::ServerConnection(EventLoop& notifyWindow, ErrorReporter& reporter)
    : notifyWindow_(notifyWindow), reporter_(reporter)
{
}

ServerConnection::~ServerConnection() { close(); }

bool ServerConnection::open(const ConnectionIdentity& identity, const std::string& serverHost, std::uint16_t port,
                            const LoginOptions& login)
{
    // Reopening closes the previous socket first, so its notifications stop before the state is
    // reset.
    if (socketOpen_)
        close();
    userName_ = boundedText(identity.userName, kMaxIdentityLength);
    hostName_ = boundedText(identity.hostName, kMaxIdentityLength);
    realName_ = boundedText(identity.realName, kMaxIdentityLength);
    nickname_ = boundedText(identity.nickname, kMaxIdentityLength);
    password_ = boundedText(identity.password, kMaxIdentityLength);
    topic_.clear();
    // All flags start false, so an early failure return leaves loginSent() false; socketOpen_ is
    // set again once a socket exists, so close() still releases it.
    loginSent_ = sending_ = socketOpen_ = selectActive_ = false;
    // With a sink no socket is made: the connection counts as open and notified at once, and the
    // login lines go to the sink.
    if (sink_) {
        socketOpen_ = selectActive_ = true;
        loginSent_ = tavlo::login(*this, login);
        return loginSent_;
    }

    std::uint32_t address = 0;
    if (!resolveHost(serverHost, address)) {
        reporter_.fatalError(kHostNotFoundText);
        return false;
    }
    if (int error = socket_.create(); error != SocketError::None) {
        reporter_.reportSocketError(error);
        return false;
    }
    socketOpen_ = true;
    // Records the local end as any address with port 0, which leaves the port to the system.
    localAddress_ = {AF_INET, 0, htonl(INADDR_ANY)};
    if (int error = socket_.bindAny(); error != SocketError::None) {
        reporter_.reportSocketError(error);
        return false;
    }
    serverAddress_ = {AF_INET, htons(port), address};
    const int error = socket_.connect(address, port, login.server.connectTimeoutMs);
    // A non-blocking connect reports WouldBlock or InProgress while still under way; both count as
    // started, not failed.
    if (error != SocketError::None && error != SocketError::WouldBlock && error != SocketError::InProgress) {
        reporter_.reportSocketError(error);
        return false;
    }
    enableNotifications();
    loginSent_ = tavlo::login(*this, login);
    return loginSent_;
}

void ServerConnection::close()
{
    // This runs before the socket closes because disableNotifications does nothing once the socket
    // is no longer open.
    if (selectActive_)
        disableNotifications();
    if (socketOpen_) {
        socket_.close();
        socketOpen_ = false;
    }
    loginSent_ = false;
}

int ServerConnection::sendLine()
{
    if (!sending_ || !socketOpen_)
        return kSendFailed;
    const std::string_view line = outLine();
    if (sink_) {
        if (sink_->sendLine(line))
            return 1;
        // A sink that refuses a line is reported as a reset connection.
        reporter_.reportSocketError(SocketError::ConnectionReset);
        return kSendFailed;
    }
    if (!socket_.isOpen())
        return kSendFailed;
    if (socket_.send(line.data(), line.size()) < 0) {
        reporter_.reportSocketError(socket_.lastError());
        return kSendFailed;
    }
    return 1;
}

void ServerConnection::enableNotifications()
{
    if (sink_) {
        selectActive_ = socketOpen_;
        return;
    }
    if (!socket_.isOpen() || !socketOpen_) {
        selectActive_ = false;
        return;
    }
    if (int error = socket_.enableNotifications(notifyWindow_, kSocketNotificationMessage); error != SocketError::None) {
        selectActive_ = false;
        reporter_.reportSocketError(error);
        return;
    }
    selectActive_ = true;
}

void ServerConnection::disableNotifications()
{
    if (sink_) {
        selectActive_ = false;
        return;
    }
    if (!socket_.isOpen() || !socketOpen_)
        return;
    socket_.disableNotifications();
    selectActive_ = false;
}

void ServerConnection::setChannel(std::string_view channel) { channel_ = boundedText(channel, kMaxIdentityLength); }

void ServerConnection::setTopic(std::string_view topic) { topic_ = boundedText(topic, kMaxIdentityLength); }

}  // namespace tavlo

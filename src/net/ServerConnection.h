#pragma once

#include "net/LoginOptions.h"
#include "platform/EventLoop.h"
#include "platform/Sockets.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace tavlo {

class ErrorReporter;

// Where a connection's lines go in place of its socket. Tests take the lines here and feed the
// server's answers straight into the receive buffer, so what was sent is known exactly.
class LineSink {
public:
    virtual ~LineSink() = default;
    // One whole line, CR LF included; false when it could not be sent.
    virtual bool sendLine(std::string_view line) = 0;
};

// An IPv4 socket address; port and address in network byte order.
struct SocketAddress {
    std::uint16_t family = 0;
    std::uint16_t port = 0;
    std::uint32_t address = 0;
};

// The identity the login sends; each text is kept within kMaxIdentityLength bytes.
struct ConnectionIdentity {
    std::string userName;
    std::string hostName;
    std::string realName;
    std::string nickname;
    std::string password;  // the encoded form
};

// The one connection to the chat server: its socket, the identity the login sent, the current
// channel and topic, and the single outbound line through which every command is sent.
// Commands return true when their line went out; a line that could not be sent ends the program
// through fatalError with the command's text. A null text argument makes a command return false
// without sending or reporting. Text arguments end at their first CR or LF, so that no argument
// can start a second line.
class ServerConnection {
public:
    static constexpr std::size_t kMaxIdentityLength = 80;
    static constexpr std::size_t kOutLineSize = 513;
    // The version the login states: the product version without its point.
    static constexpr int kClientProtocolVersion = 3300;
    static constexpr int kSendFailed = 65;

    ServerConnection(EventLoop& notifyWindow, ErrorReporter& reporter);
    ~ServerConnection();
    ServerConnection(const ServerConnection&) = delete;
    ServerConnection& operator=(const ServerConnection&) = delete;

    // From now on lines go to `sink` and open() makes no network connection; null: the socket.
    void setLineSink(LineSink* sink) { sink_ = sink; }

    // Resolves, connects, registers notification and logs in; returns loginSent().
    bool open(const ConnectionIdentity& identity, const std::string& serverHost, std::uint16_t port,
              const LoginOptions& login);
    void close();
    // Sends outLine; 1 on success, kSendFailed otherwise (a socket failure is reported first).
    int sendLine();
    void enableNotifications();
    void disableNotifications();

    // Commands.
    bool quit();
    bool join(const char* channel);
    bool createGame(const char* channel, int minPlayers, int maxPlayers, int product, int sitePlayers,
                    int tournament, const char* description);
    bool joinGame(const char* channel, int players);
    bool part();
    bool names();
    bool list();
    bool say(const char* text);
    bool sayTo(const char* nicknames, const char* text);
    bool action(const char* text);
    bool hostAddress(const char* nicknames, const char* address);
    bool advertiseChannel(const char* channel);
    bool advertiseRequest(const char* channel);
    bool kick(const char* nickname);
    bool kickBan(const char* nickname);
    bool makeOperator(const char* nickname);
    bool clientVersion();
    bool versionCheck(int product, std::uint32_t version);
    bool pong(const char* word);
    bool gameOptionsTo(const char* nickname, const char* options);
    bool gameOptions(const char* options);
    // With no text, the current channel.
    bool startGame(const char* text = nullptr);
    bool channelCheck(const char* channel);
    // The login lines, for the login sequence.
    bool serverPassword(const char* password);
    bool nick();
    bool apgar(const char* banTime);
    bool user(const char* domain);

    const std::string& userName() const { return userName_; }
    const std::string& hostName() const { return hostName_; }
    const std::string& realName() const { return realName_; }
    const std::string& nickname() const { return nickname_; }
    const std::string& password() const { return password_; }
    const std::string& channel() const { return channel_; }
    const std::string& topic() const { return topic_; }
    // Both kept within kMaxIdentityLength bytes.
    void setChannel(std::string_view channel);
    void setTopic(std::string_view topic);

    EventLoop& notifyWindow() const { return notifyWindow_; }
    ErrorReporter& reporter() const { return reporter_; }
    bool loginSent() const { return loginSent_; }
    bool socketOpen() const { return socketOpen_; }
    bool selectActive() const { return selectActive_; }
    int socketHandle() const { return socket_.fd(); }
    TcpSocket& socket() { return socket_; }
    const SocketAddress& localAddress() const { return localAddress_; }
    const SocketAddress& serverAddress() const { return serverAddress_; }
    // The text of the line most recently formatted.
    std::string_view outLine() const { return outLine_.data(); }

private:
    // Clears outLine, formats one line into it and sends it; on failure fatalError(failureId).
    bool sendCommand(int failureId, const char* format, ...) __attribute__((format(printf, 3, 4)));
    bool channelCommand(int failureId, const char* command, const char* channel);

    EventLoop& notifyWindow_;
    ErrorReporter& reporter_;
    LineSink* sink_ = nullptr;
    std::string userName_;
    std::string hostName_;
    std::string realName_;
    std::string nickname_;
    std::string password_;
    std::string channel_;
    std::string topic_;
    bool sending_ = false;
    bool loginSent_ = false;
    bool socketOpen_ = false;
    bool selectActive_ = false;
    TcpSocket socket_;
    SocketAddress localAddress_;
    SocketAddress serverAddress_;
    std::array<char, kOutLineSize> outLine_{};
};

}  // namespace tavlo

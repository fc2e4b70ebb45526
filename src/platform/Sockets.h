#pragma once

#include "platform/EventLoop.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace tavlo {

// Socket error numbers in the numbering the client's error tables use.
namespace SocketError {
constexpr int None = 0;
constexpr int WouldBlock = 10035;
constexpr int InProgress = 10036;
constexpr int NotSocket = 10038;
constexpr int AddressInUse = 10048;
constexpr int AddressNotAvailable = 10049;
constexpr int NetworkDown = 10050;
constexpr int NetworkUnreachable = 10051;
constexpr int NetworkReset = 10052;
constexpr int ConnectionAborted = 10053;
constexpr int ConnectionReset = 10054;
constexpr int NoBufferSpace = 10055;
constexpr int NotConnected = 10057;
constexpr int Shutdown = 10058;
constexpr int TimedOut = 10060;
constexpr int ConnectionRefused = 10061;
constexpr int HostDown = 10064;
constexpr int HostUnreachable = 10065;
constexpr int Disconnected = 10101;
constexpr int SystemCallFailure = 10107;
constexpr int HostNotFound = 11001;
}  // namespace SocketError

// How long one send() may wait for a peer that does not read before it fails with 10060.
constexpr Millis kDefaultSendTimeoutMs = 30000;

// Notification events carried in the low half of a socket notification's lparam.
constexpr unsigned FdRead = 0x01;
constexpr unsigned FdClose = 0x20;

// errno to the socket error numbering above. Unknown values below 35 map to 10000 + errno (the
// old numbering shares those); other unknown values map to 10107, never to a number the client
// treats as harmless.
int socketErrorFromErrno(int err);
// The socket error of the calling thread's last failed call.
int lastSocketError();

// lparam of a socket notification: event word low, error word high.
constexpr std::intptr_t makeSocketNotification(unsigned event, int error)
{
    return static_cast<std::intptr_t>((static_cast<std::uint32_t>(error) << 16) | (event & 0xffffu));
}
constexpr unsigned notificationEvent(std::intptr_t lparam) { return static_cast<unsigned>(lparam) & 0xffffu; }
constexpr int notificationError(std::intptr_t lparam) { return static_cast<int>((static_cast<std::uint32_t>(lparam) >> 16) & 0xffffu); }

// Resolves a host name to its first IPv4 address (network byte order).
bool resolveHost(const std::string& host, std::uint32_t& addressOut);

// A TCP socket with the asynchronous notification the client expects: once enabled, readable
// data posts `message` to the loop with FdRead, a peer close posts FdClose (error 0 when orderly,
// the error number when abortive). A further FdRead is posted only after receive() has been
// called again, so a reader that takes its time is not flooded with notifications for data it
// has yet to read; after FdClose nothing more is reported.
class TcpSocket {
public:
    TcpSocket() = default;
    ~TcpSocket();
    TcpSocket(const TcpSocket&) = delete;
    TcpSocket& operator=(const TcpSocket&) = delete;

    // Each returns 0 or a socket error number.
    int create();
    int bindAny();
    // Blocking connect, bounded by timeoutMs; returns 10060 when the time runs out.
    int connect(std::uint32_t address, std::uint16_t port, Millis timeoutMs);
    int enableNotifications(EventLoop& loop, unsigned message);
    void disableNotifications();

    // Bytes sent or received, or -1 with the error in lastError(). receive() returns 0 at end.
    // send() writes everything or fails; a peer that stops reading makes it fail with 10060
    // after the send time-out, with part of the data possibly sent.
    long send(const char* data, std::size_t length);
    long receive(char* buffer, std::size_t capacity);
    void close();
    // 0: send() waits as long as it takes.
    void setSendTimeout(Millis timeoutMs);

    int fd() const { return fd_; }
    bool isOpen() const { return fd_ >= 0; }
    // Names this socket in its notifications (their wparam). Unlike the descriptor number, which
    // the system hands out again once closed, no two sockets of a run share it, so a
    // notification still queued for a closed socket can be told apart from the next one's.
    std::uintptr_t serial() const { return serial_; }
    int lastError() const { return lastError_; }

    // Takes over an accepted descriptor (servers and tests).
    void adopt(int fd);

private:
    void arm();
    void disarm();
    void onReady();
    // No delay for small writes, and the send time-out.
    void applyOptions();
    void applySendTimeout();
    int setError(int error);

    int fd_ = -1;
    std::uintptr_t serial_ = 0;
    int lastError_ = 0;
    EventLoop* loop_ = nullptr;
    unsigned message_ = 0;
    bool notifying_ = false;
    bool armed_ = false;
    bool closePosted_ = false;
    Millis sendTimeoutMs_ = kDefaultSendTimeoutMs;
};

// A listening TCP socket on an IPv4 address (tools and tests). Returns the listening fd or -1.
int listenTcp(const std::string& address, std::uint16_t port, int backlog = 16);
// The local port a socket is bound to, or -1.
int localPort(int fd);

}  // namespace tavlo

/*
 * Wraps IPv4 TCP sockets for a client that expects asynchronous, message-based socket
 * notifications and a fixed error numbering. Every failure goes through socketErrorFromErrno,
 * which checks the mapping table first and then the shared low range. A TcpSocket runs blocking
 * sends bounded by a send time-out, a connect bounded by its own time-out, and non-blocking
 * receives. Once notifications are enabled, the socket watches its descriptor on an EventLoop,
 * posts one FdRead and stops watching until receive() re-arms it, and posts FdClose at most once.
 * Serial numbers, not descriptor numbers, name each socket in what it posts.
 */
#include "platform/Sockets.h"

#include <algorithm>
#include <arpa/inet.h>
#include <cerrno>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace tavlo {
namespace {

std::uintptr_t nextSocketSerial()
{
    // Starts at 1, so a serial of 0 marks a socket never created or adopted.
    static std::uintptr_t last = 0;
    return ++last;
}

struct ErrnoMapping {
    int err;
    // The number reported for err, in the SocketError numbering.
    int socketError;
};

// Where the numbering differs from 10000 + errno.
constexpr ErrnoMapping kErrnoMappings[] = {
    {EWOULDBLOCK, SocketError::WouldBlock},
    {EINPROGRESS, SocketError::InProgress},
    {EALREADY, 10037},
    {ENOTSOCK, SocketError::NotSocket},
    {EBADF, SocketError::NotSocket},
    {EDESTADDRREQ, 10039},
    {EMSGSIZE, 10040},
    {EPROTOTYPE, 10041},
    {ENOPROTOOPT, 10042},
    {EPROTONOSUPPORT, 10043},
    {EOPNOTSUPP, 10045},
    {EAFNOSUPPORT, 10047},
    {EADDRINUSE, SocketError::AddressInUse},
    {EADDRNOTAVAIL, SocketError::AddressNotAvailable},
    {ENETDOWN, SocketError::NetworkDown},
    {ENETUNREACH, SocketError::NetworkUnreachable},
    {ENETRESET, SocketError::NetworkReset},
    {ECONNABORTED, SocketError::ConnectionAborted},
    {ECONNRESET, SocketError::ConnectionReset},
    // Writing to a connection the peer has torn down.
    {EPIPE, SocketError::ConnectionReset},
    {ENOBUFS, SocketError::NoBufferSpace},
    {ENOMEM, SocketError::NoBufferSpace},
    {EISCONN, 10056},
    {ENOTCONN, SocketError::NotConnected},
    {ESHUTDOWN, SocketError::Shutdown},
    {ETIMEDOUT, SocketError::TimedOut},
    {ECONNREFUSED, SocketError::ConnectionRefused},
    {ELOOP, 10062},
    {ENAMETOOLONG, 10063},
    {EHOSTDOWN, SocketError::HostDown},
    {EHOSTUNREACH, SocketError::HostUnreachable},
};

// Below this, errno and the old numbering agree (EINTR 10004, EACCES 10013, EINVAL 10022, ...).
constexpr int kSharedErrnoLimit = 35;

// The address must already be in network byte order; only the port is converted.
sockaddr_in ipv4Address(std::uint32_t address, std::uint16_t port)
{
    sockaddr_in sa{};
    sa.sin_family = AF_INET;
    sa.sin_port = htons(port);
    sa.sin_addr.s_addr = address;
    return sa;
}

// Waits for a non-blocking connect to finish; returns 0 or a socket error number.
int awaitConnect(int fd, Millis timeoutMs)
{
    // A negative timeout waits without limit, marked by a deadline of -1.
    const Millis deadline = timeoutMs < 0 ? -1 : steadyNow() + timeoutMs;
    for (;;) {
        int wait = -1;
        if (deadline >= 0) {
            // The remaining time is worked out again on each round, so an EINTR after 2000 ms of a
            // 5000 ms timeout waits about 3000 ms more. A timeout of 0 times out at once.
            const Millis remaining = deadline - steadyNow();
            if (remaining <= 0)
                return SocketError::TimedOut;
            // Clamped to 2^30 ms so the poll argument fits in an int.
            wait = static_cast<int>(std::min<Millis>(remaining, 1 << 30));
        }
        pollfd p{fd, POLLOUT, 0};
        const int n = ::poll(&p, 1, wait);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return lastSocketError();
        if (n == 0)
            return SocketError::TimedOut;
        int err = 0;
        socklen_t length = sizeof err;
        // A writable descriptor only says that the connect finished; SO_ERROR holds whether it
        // succeeded.
        if (::getsockopt(fd, SOL_SOCKET, SO_ERROR, &err, &length) != 0)
            return lastSocketError();
        return socketErrorFromErrno(err);
    }
}

}  // namespace

int socketErrorFromErrno(int err)
{
    if (err == 0)
        return SocketError::None;
    // The table is searched before the range rule, so a listed errno gets its table number even
    // when it is below 35.
    for (const ErrnoMapping& mapping : kErrnoMappings)
        if (mapping.err == err)
            return mapping.socketError;
    // Example: EINVAL (22) becomes 10022; an unlisted errno of 35 or more, or any negative one,
    // becomes 10107.
    return err > 0 && err < kSharedErrnoLimit ? 10000 + err : SocketError::SystemCallFailure;
}

int lastSocketError()
{
    return socketErrorFromErrno(errno);
}

bool resolveHost(const std::string& host, std::uint32_t& addressOut)
{
    if (host.empty())
        return false;
    addrinfo hints{};
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* result = nullptr;
    // The hints ask for AF_INET only, which makes the cast to sockaddr_in below hold for the first
    // result.
    if (::getaddrinfo(host.c_str(), nullptr, &hints, &result) != 0 || result == nullptr)
        return false;
    addressOut = reinterpret_cast<const sockaddr_in*>(result->ai_addr)->sin_addr.s_addr;
    ::freeaddrinfo(result);
    return true;
}

TcpSocket::~TcpSocket()
{
    close();
}

// Records the error for lastError() and returns it, so a method can end with return setError(...).
int TcpSocket::setError(int error)
{
    lastError_ = error;
    return error;
}

int TcpSocket::create()
{
    // Closing first lets create() be called again on a used socket; it gets a fresh descriptor and
    // serial.
    close();
    fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd_ < 0)
        return setError(lastSocketError());
    serial_ = nextSocketSerial();
    // Applies no-delay and the stored send time-out, including a time-out set before the socket
    // existed.
    applyOptions();
    return setError(SocketError::None);
}

int TcpSocket::bindAny()
{
    if (fd_ < 0)
        return setError(SocketError::NotSocket);
    // Port 0 lets the system choose a free port; localPort can read it back.
    const sockaddr_in sa = ipv4Address(htonl(INADDR_ANY), 0);
    if (::bind(fd_, reinterpret_cast<const sockaddr*>(&sa), sizeof sa) != 0)
        return setError(lastSocketError());
    return setError(SocketError::None);
}

int TcpSocket::connect(std::uint32_t address, std::uint16_t port, Millis timeoutMs)
{
    if (fd_ < 0)
        return setError(SocketError::NotSocket);
    // Non-blocking only for the connect, so that it can be bounded in time.
    const int flags = ::fcntl(fd_, F_GETFL);
    if (flags < 0 || ::fcntl(fd_, F_SETFL, flags | O_NONBLOCK) != 0)
        return setError(lastSocketError());
    const sockaddr_in sa = ipv4Address(address, port);
    int result = SocketError::None;
    if (::connect(fd_, reinterpret_cast<const sockaddr*>(&sa), sizeof sa) != 0)
        result = errno == EINPROGRESS ? awaitConnect(fd_, timeoutMs) : lastSocketError();
    ::fcntl(fd_, F_SETFL, flags);
    return setError(result);
}

int TcpSocket::enableNotifications(EventLoop& loop, unsigned message)
{
    if (fd_ < 0)
        return setError(SocketError::NotSocket);
    // Drops any earlier watch first, so re-enabling on another loop or message never leaves two
    // watches.
    disableNotifications();
    loop_ = &loop;
    message_ = message;
    notifying_ = true;
    // A fresh enable may report a close again.
    closePosted_ = false;
    arm();
    return setError(SocketError::None);
}

void TcpSocket::disableNotifications()
{
    if (notifying_)
        disarm();
    notifying_ = false;
}

void TcpSocket::arm()
{
    armed_ = true;
    // The callback holds this; close(), and so the destructor, unwatches through
    // disableNotifications before the descriptor goes away.
    loop_->watch(fd_, IoRead, [this](int, unsigned) { onReady(); });
}

void TcpSocket::disarm()
{
    // Level-triggered readiness would report the same data on every round: the descriptor is
    // not watched again until receive() asks for more.
    if (armed_ && loop_ != nullptr)
        loop_->unwatch(fd_);
    armed_ = false;
}

void TcpSocket::onReady()
{
    char byte;
    // Peeks a single byte without blocking, so the data stays for receive(); a spurious wake-up
    // returns with the watch still armed.
    const ssize_t n = ::recv(fd_, &byte, 1, MSG_PEEK | MSG_DONTWAIT);
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR))
        return;
    disarm();
    if (n > 0) {
        loop_->post(message_, serial_, makeSocketNotification(FdRead, 0));
        return;
    }
    // Only one close is reported; the peer's end does not change afterwards.
    closePosted_ = true;
    // recv returning 0 is an orderly close and reports error 0; a failed recv reports its error
    // with FdClose.
    const int error = n == 0 ? SocketError::None : lastSocketError();
    loop_->post(message_, serial_, makeSocketNotification(FdClose, error));
}

long TcpSocket::send(const char* data, std::size_t length)
{
    if (fd_ < 0) {
        setError(SocketError::NotSocket);
        return -1;
    }
    std::size_t sent = 0;
    // Loops over partial sends; on a failure the bytes already sent stay sent and -1 is still
    // returned.
    while (sent < length) {
        // MSG_NOSIGNAL: a peer that went away must give an error, not SIGPIPE.
        const ssize_t n = ::send(fd_, data + sent, length - sent, MSG_NOSIGNAL);
        if (n >= 0) {
            sent += static_cast<std::size_t>(n);
            continue;
        }
        if (errno == EINTR)
            continue;
        // The send time-out ran out: the peer has stopped reading.
        setError(errno == EAGAIN || errno == EWOULDBLOCK ? SocketError::TimedOut : lastSocketError());
        return -1;
    }
    setError(SocketError::None);
    return static_cast<long>(sent);
}

long TcpSocket::receive(char* buffer, std::size_t capacity)
{
    if (fd_ < 0) {
        setError(SocketError::NotSocket);
        return -1;
    }
    ssize_t n;
    // MSG_DONTWAIT: with no data waiting this returns -1 with the would-block error instead of
    // blocking.
    do
        n = ::recv(fd_, buffer, capacity, MSG_DONTWAIT);
    while (n < 0 && errno == EINTR);
    // The error is taken from errno before arm(), whose call into the loop may change errno.
    const int error = n < 0 ? lastSocketError() : SocketError::None;
    // Re-arms after every receive, even a failed one, unless a close was already posted.
    if (notifying_ && !armed_ && !closePosted_)
        arm();
    setError(error);
    return n < 0 ? -1 : static_cast<long>(n);
}

void TcpSocket::close()
{
    // Unwatches while the descriptor number is still this socket's, before the system can hand it
    // out again.
    disableNotifications();
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = -1;
}

void TcpSocket::setSendTimeout(Millis timeoutMs)
{
    sendTimeoutMs_ = timeoutMs;
    applySendTimeout();
}

void TcpSocket::applyOptions()
{
    if (fd_ < 0)
        return;
    // The chat lines are short and each waits for its answer: sent at once, not coalesced.
    const int on = 1;
    ::setsockopt(fd_, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    applySendTimeout();
}

void TcpSocket::applySendTimeout()
{
    if (fd_ < 0)
        return;
    timeval tv{};
    // 0 or less leaves tv at zero, which means no send time-out. Example: 1500 ms becomes 1 s and
    // 500000 µs; the default 30000 ms becomes 30 s.
    if (sendTimeoutMs_ > 0) {
        tv.tv_sec = static_cast<time_t>(sendTimeoutMs_ / 1000);
        tv.tv_usec = static_cast<suseconds_t>((sendTimeoutMs_ % 1000) * 1000);
    }
    ::setsockopt(fd_, SOL_SOCKET, SO_SNDTIMEO, &tv, sizeof tv);
}

void TcpSocket::adopt(int fd)
{
    // Any earlier descriptor is closed; the adopted one gets its own serial and the same options
    // as a created one.
    close();
    fd_ = fd;
    serial_ = nextSocketSerial();
    applyOptions();
}

int listenTcp(const std::string& address, std::uint16_t port, int backlog)
{
    in_addr parsed{};
    // Only dotted IPv4 text is accepted, no host names; bad text fails with errno set to EINVAL.
    if (::inet_pton(AF_INET, address.c_str(), &parsed) != 1) {
        errno = EINVAL;
        return -1;
    }
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return -1;
    // SO_REUSEADDR lets a restarted listener bind the port while old connections on it are still
    // in TIME_WAIT.
    const int on = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    const sockaddr_in sa = ipv4Address(parsed.s_addr, port);
    if (::bind(fd, reinterpret_cast<const sockaddr*>(&sa), sizeof sa) != 0 || ::listen(fd, backlog) != 0) {
        // errno is saved across close() so the caller sees the bind or listen error.
        const int err = errno;
        ::close(fd);
        errno = err;
        return -1;
    }
    return fd;
}

int localPort(int fd)
{
    sockaddr_in sa{};
    socklen_t length = sizeof sa;
    if (::getsockname(fd, reinterpret_cast<sockaddr*>(&sa), &length) != 0 || sa.sin_family != AF_INET)
        return -1;
    // The port comes back in host byte order, for example the port chosen after binding port 0.
    return ntohs(sa.sin_port);
}

}  // namespace tavlo

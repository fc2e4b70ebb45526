/*
 * Implements the server side of one loopback connection with poll. listen binds and learns the
 * port, accept takes the one client, and every later transfer goes through pumpOnce. pumpOnce
 * reads incoming data whenever it arrives and writes at most one chunk of outgoing data per
 * wakeup. Incoming bytes are split into CRLF-terminated lines queued for waitForLine, and an
 * incomplete tail is kept in partial_.
 */
#include "FakeChatServer.h"

#include <arpa/inet.h>
#include <cerrno>
#include <cstdio>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>

namespace tavlo::bench {
namespace {

constexpr std::size_t kWriteChunk = 256 * 1024;

int millisUntil(Deadline deadline)
{
    using std::chrono::milliseconds;
    const auto left = std::chrono::duration_cast<milliseconds>(deadline - std::chrono::steady_clock::now());
    // A deadline that has already passed gives 0, which pumpOnce treats as expired.
    return static_cast<int>(std::max<long long>(left.count(), 0));
}

}  // namespace

FakeChatServer::~FakeChatServer()
{
    for (int fd : {peer_, listener_})
        if (fd >= 0)
            ::close(fd);
}

bool FakeChatServer::listen(const std::string& host)
{
    listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in where{};
    where.sin_family = AF_INET;
    if (listener_ < 0 || ::inet_pton(AF_INET, host.c_str(), &where.sin_addr) != 1)
        return false;
    socklen_t length = sizeof where;
    // The zeroed port asks bind for any free port; getsockname then reports which one was taken.
    if (::bind(listener_, reinterpret_cast<sockaddr*>(&where), sizeof where) != 0 || ::listen(listener_, 1) != 0 ||
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&where), &length) != 0)
        return false;
    port_ = ntohs(where.sin_port);
    return true;
}

bool FakeChatServer::accept(Deadline deadline)
{
    pollfd watched{listener_, POLLIN, 0};
    if (::poll(&watched, 1, millisUntil(deadline)) != 1)
        return false;
    // Non-blocking, so a send or recv in pumpOnce never waits beyond the poll.
    peer_ = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
    return peer_ >= 0;
}

bool FakeChatServer::sendAll(std::string_view bytes, Deadline deadline)
{
    while (!bytes.empty())
        if (!pumpOnce(bytes, deadline))
            return false;
    return true;
}

std::optional<std::string> FakeChatServer::waitForLine(std::string_view prefix, Deadline deadline)
{
    std::string_view nothing;
    for (;;) {
        while (!lines_.empty()) {
            std::string line = std::move(lines_.front());
            lines_.pop_front();
            // Lines that do not match are dropped for good, not kept for a later wait.
            if (line.starts_with(prefix))
                return line;
        }
        if (!pumpOnce(nothing, deadline))
            return std::nullopt;
    }
}

bool FakeChatServer::pumpOnce(std::string_view& pending, Deadline deadline)
{
    // Reading is always watched, even while writing, so the client's replies are drained and it
    // cannot block on a full socket.
    pollfd watched{peer_, static_cast<short>(POLLIN | (pending.empty() ? 0 : POLLOUT)), 0};
    const int timeout = millisUntil(deadline);
    if (timeout == 0 || ::poll(&watched, 1, timeout) != 1)
        return false;
    if ((watched.revents & (POLLIN | POLLHUP | POLLERR)) && !readAvailable())
        return false;
    if (watched.revents & POLLOUT) {
        const ssize_t sent = ::send(peer_, pending.data(), std::min(pending.size(), kWriteChunk), MSG_NOSIGNAL);
        if (sent < 0 && errno != EAGAIN && errno != EINTR)
            return false;
        // EAGAIN or EINTR count as zero bytes sent, and the next pump retries.
        pending.remove_prefix(static_cast<std::size_t>(std::max<ssize_t>(sent, 0)));
    }
    return true;
}

bool FakeChatServer::readAvailable()
{
    char chunk[4096];
    const ssize_t got = ::recv(peer_, chunk, sizeof chunk, 0);
    // A return of 0 means the client closed the connection.
    if (got == 0 || (got < 0 && errno != EAGAIN && errno != EINTR))
        return false;
    partial_.append(chunk, static_cast<std::size_t>(std::max<ssize_t>(got, 0)));
    for (std::size_t end; (end = partial_.find("\r\n")) != std::string::npos;) {
        lines_.push_back(partial_.substr(0, end));
        partial_.erase(0, end + 2);
        if (echo_)
            std::fprintf(stderr, "client> %s\n", lines_.back().c_str());
    }
    return true;
}

}  // namespace tavlo::bench

/*
 * Implements the one-shot fake server. The constructor listens on port 0 of kHost and records the
 * port it got. serveOnce accepts one peer, answers its first line and drains it until it closes,
 * all under a single kWait deadline.
 */
#include "FakeChatServer.h"

#include "platform/Sockets.h"

#include <chrono>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace tavlo::test {
namespace {

constexpr std::chrono::milliseconds kWait{10000};

// Waits until fd is readable or the deadline passes.
bool readable(int fd, std::chrono::steady_clock::time_point deadline)
{
    // The time left is recomputed on each call; when nothing is left, it returns false without
    // polling.
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    pollfd watched{fd, POLLIN, 0};
    return left.count() > 0 && ::poll(&watched, 1, static_cast<int>(left.count())) == 1;
}

}  // namespace

FakeChatServer::FakeChatServer()
{
    fd_ = listenTcp(kHost, 0);
    port_ = fd_ >= 0 ? localPort(fd_) : 0;
}

FakeChatServer::~FakeChatServer()
{
    close();
}

void FakeChatServer::close()
{
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = -1;
}

bool FakeChatServer::connectionPending() const
{
    pollfd watched{fd_, POLLIN, 0};
    // Zero timeout: it reports the backlog without waiting or accepting.
    return ::poll(&watched, 1, 0) == 1;
}

std::optional<std::string> FakeChatServer::serveOnce(const std::string& reply)
{
    const auto deadline = std::chrono::steady_clock::now() + kWait;
    if (!readable(fd_, deadline))
        return std::nullopt;
    const int peer = ::accept4(fd_, nullptr, nullptr, SOCK_CLOEXEC);
    if (peer < 0)
        return std::nullopt;
    std::string received;
    bool replied = false;
    // Ends at the deadline, when the peer closes (recv returns 0) or on an error.
    while (readable(peer, deadline)) {
        char chunk[1024];
        const ssize_t got = ::recv(peer, chunk, sizeof chunk, 0);
        if (got <= 0)
            break;
        received.append(chunk, static_cast<std::size_t>(got));
        // The reply goes out once, after the first newline, even when more lines arrived in the
        // same chunk.
        if (!replied && received.find('\n') != std::string::npos) {
            replied = true;
            ::send(peer, reply.data(), reply.size(), MSG_NOSIGNAL);
            // Reading on until the peer closes keeps a late line of the peer from resetting
            // the connection before it has read the reply.
            ::shutdown(peer, SHUT_WR);
        }
    }
    ::close(peer);
    return received;
}

}  // namespace tavlo::test

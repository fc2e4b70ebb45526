/*
 * Drives a raw TCP connection to the chat server for integration tests. Received bytes go into
 * buffer_ only through fill, which waits with poll up to a deadline and sets closed_ once the peer
 * ends the stream. readLine, waitForClose and readToClose all take from that shared buffer, so
 * whatever one leaves behind, the next one sees. drain and login are built on send and readLine,
 * with pings_ giving each drain its own token.
 */
#include "RawClient.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>
#include <utility>

namespace chatd::test {

RawClient::~RawClient()
{
    if (fd_ >= 0)
        ::close(fd_);
}

bool RawClient::connect(const std::string& host, int port, const std::string& sourceAddress)
{
    // If socket fails, fd_ stays negative and the chain below stops before bind or connect.
    fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in source{};
    source.sin_family = AF_INET;
    ::inet_pton(AF_INET, sourceAddress.c_str(), &source.sin_addr);
    sockaddr_in target{};
    target.sin_family = AF_INET;
    target.sin_port = htons(static_cast<std::uint16_t>(port));
    ::inet_pton(AF_INET, host.c_str(), &target.sin_addr);
    // Binding to sourceAddress before connecting fixes the address the server sees for this
    // client.
    return fd_ >= 0 && ::bind(fd_, reinterpret_cast<sockaddr*>(&source), sizeof source) == 0 &&
           ::connect(fd_, reinterpret_cast<sockaddr*>(&target), sizeof target) == 0;
}

void RawClient::send(const std::string& line)
{
    sendBytes(line + "\r\n");
}

void RawClient::sendBytes(const std::string& bytes)
{
    std::size_t done = 0;
    while (done < bytes.size()) {
        // With MSG_NOSIGNAL, a write to a closed peer returns an error instead of raising SIGPIPE.
        // The loop resends the unsent tail after a partial write and stops at the first failure.
        ssize_t sent = ::send(fd_, bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL);
        if (sent <= 0)
            return;
        done += static_cast<std::size_t>(sent);
    }
}

bool RawClient::fill(std::chrono::steady_clock::time_point deadline)
{
    if (closed_)
        return false;
    // Truncating to milliseconds means a deadline less than 1 ms away counts as already passed.
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0)
        return false;
    pollfd watched{fd_, POLLIN, 0};
    // A timeout or poll error returns false without setting closed_, so a later call may still
    // read.
    if (::poll(&watched, 1, static_cast<int>(left.count())) <= 0)
        return false;
    char chunk[4096];
    ssize_t got = ::recv(fd_, chunk, sizeof chunk, 0);
    // recv returns 0 on an orderly close, or an error; either one sets closed_, and from then on
    // every fill returns false at once.
    if (got <= 0) {
        closed_ = true;
        return false;
    }
    buffer_.append(chunk, static_cast<std::size_t>(got));
    return true;
}

std::optional<std::string> RawClient::readLine(std::chrono::milliseconds wait)
{
    auto deadline = std::chrono::steady_clock::now() + wait;
    for (;;) {
        // Buffered lines are served before any new read: "A\r\nB" gives "A" now and keeps "B" for
        // later, while a bare LF never ends a line.
        std::size_t end = buffer_.find("\r\n");
        if (end != std::string::npos) {
            std::string line = buffer_.substr(0, end);
            buffer_.erase(0, end + 2);
            return line;
        }
        if (!fill(deadline))
            return std::nullopt;
    }
}

std::string RawClient::waitFor(const std::string& prefix)
{
    // Each readLine gets a fresh kWait, so while unmatched lines keep arriving, the total wait can
    // exceed kWait.
    while (auto line = readLine()) {
        if (line->compare(0, prefix.size(), prefix) == 0)
            return *line;
    }
    return "";
}

bool RawClient::waitForClose()
{
    auto deadline = std::chrono::steady_clock::now() + kWait;
    // One deadline covers the whole wait, and every byte read stays in buffer_.
    while (fill(deadline)) {
    }
    return closed_;
}

std::optional<std::string> RawClient::readToClose()
{
    if (!waitForClose())
        return std::nullopt;
    // The result includes bytes buffered before this call, and buffer_ is left empty.
    return std::exchange(buffer_, std::string());
}

std::vector<std::string> RawClient::drain()
{
    // The counter gives each drain a distinct token, so a late PONG from an earlier drain ends
    // with another token and does not end this one.
    std::string token = "drain" + std::to_string(++pings_);
    send("PING :" + token);
    std::vector<std::string> before;
    while (auto line = readLine()) {
        if (line->find(" PONG ") != std::string::npos && line->ends_with(":" + token))
            return before;
        before.push_back(*line);
    }
    // The marker line makes a timed-out drain fail any expectation of an empty list.
    before.push_back("<no PONG>");
    return before;
}

bool RawClient::login(const std::string& nick, const std::string& encodedPassword, bool welcome,
                      const std::string& serverPassword)
{
    send("CVERS 3300");
    send("PASS " + serverPassword);
    send("NICK " + nick);
    send("apgar " + encodedPassword + " 0");
    send("USER " + nick + " HostName tavlo.local :Real " + nick);
    // Without welcome, this returns true at once; with it, true only when the 376 numeric
    // addressed to this nick arrives.
    return !welcome || !waitFor(":tavlo.local 376 " + nick + " ").empty();
}

}  // namespace chatd::test

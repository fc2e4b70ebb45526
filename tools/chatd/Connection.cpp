#include "Connection.h"

#include <cerrno>
#include <sys/socket.h>
#include <unistd.h>

namespace chatd {
namespace {

// After the last line is sent the peer gets this long to close its side, so that lines it
// was still sending do not turn our close into a reset that loses the last line.
constexpr auto kDrainTime = std::chrono::seconds(2);
constexpr std::size_t kReadChunk = 4096;
// Reading stops after this many chunks per call so one busy peer cannot starve the others.
constexpr int kMaxChunksPerCall = 16;

}  // namespace

Connection::Connection(int fd, std::string address) : fd_(fd), address_(std::move(address)) {}

Connection::~Connection()
{
    ::close(fd_);
}

void Connection::queue(std::string_view line)
{
    if (state_ != State::Open || overflowed_)
        return;
    if (pending_.size() + line.size() + 2 > kMaxPending) {
        overflowed_ = true;
        return;
    }
    pending_.append(line);
    pending_.append("\r\n");
}

bool Connection::receive(std::vector<std::string>& lines)
{
    char buffer[kReadChunk];
    for (int chunk = 0; chunk < kMaxChunksPerCall;) {
        ssize_t got = ::recv(fd_, buffer, sizeof buffer, 0);
        if (got > 0) {
            ++chunk;
            if (state_ == State::Open)
                splitter_.feed(std::string_view(buffer, static_cast<std::size_t>(got)), lines);
            continue;
        }
        if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
            return true;
        if (got < 0 && errno == EINTR)
            continue;
        return false;
    }
    return true;
}

bool Connection::flush()
{
    while (!pending_.empty()) {
        ssize_t sent = ::send(fd_, pending_.data(), pending_.size(), MSG_NOSIGNAL);
        if (sent < 0) {
            if (errno == EINTR)
                continue;
            return errno == EAGAIN || errno == EWOULDBLOCK;
        }
        pending_.erase(0, static_cast<std::size_t>(sent));
    }
    return true;
}

void Connection::finish()
{
    if (state_ == State::Open)
        state_ = State::Flushing;
}

bool Connection::finished(Clock::time_point now)
{
    if (state_ == State::Flushing && pending_.empty()) {
        ::shutdown(fd_, SHUT_WR);
        state_ = State::Draining;
        drainUntil_ = now + kDrainTime;
    }
    return state_ == State::Closed || (state_ == State::Draining && now >= drainUntil_);
}

}  // namespace chatd

/*
 * Collects input lines from a descriptor made non-blocking and watched by the event loop, or from
 * feed() and finish() when no descriptor is given. onReadable drains the available bytes into
 * feed(), which cuts them into lines kept in arrival order. End of file or a read error unwatches
 * the descriptor and calls finish(). Callers remove lines with takeFirst: the oldest one, or the
 * oldest a predicate accepts.
 */
#include "cli/CliInput.h"

#include "platform/EventLoop.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace tavlo {
namespace {

constexpr std::size_t kReadChunk = 4096;

}  // namespace

CliInput::CliInput(EventLoop& loop, int fd) : loop_(loop), fd_(fd)
{
    // Without a descriptor the lines come from feed() and finish().
    if (fd_ < 0)
        return;
    // Reads in the watch callback must never block the loop.
    savedFlags_ = ::fcntl(fd_, F_GETFL);
    if (savedFlags_ >= 0)
        ::fcntl(fd_, F_SETFL, savedFlags_ | O_NONBLOCK);
    // The callback captures this, so the descriptor has to be unwatched before the object goes
    // away.
    loop_.watch(fd_, IoRead, [this](int, unsigned) { onReadable(); });
}

CliInput::~CliInput()
{
    // onReadable unwatches before it calls finish(), so an input that ended there is not unwatched
    // twice.
    if (fd_ >= 0 && !ended_)
        loop_.unwatch(fd_);
    // A terminal's shell shares the descriptor's flags.
    if (savedFlags_ >= 0)
        ::fcntl(fd_, F_SETFL, savedFlags_);
}

std::optional<std::string> CliInput::takeFirst()
{
    return takeFirst([](const std::string&) { return true; });
}

// Removes only the first accepted line and keeps the others in order: with a, b, c and a test for
// b, b is returned and a, c remain.
std::optional<std::string> CliInput::takeFirst(const std::function<bool(const std::string&)>& accept)
{
    for (auto it = lines_.begin(); it != lines_.end(); ++it) {
        if (!accept(*it))
            continue;
        std::string line = std::move(*it);
        lines_.erase(it);
        return line;
    }
    return std::nullopt;
}

void CliInput::feed(const char* data, std::size_t size)
{
    for (std::size_t i = 0; i < size; ++i) {
        const char c = data[i];
        if (c == '\n') {
            // A carriage return before the newline is dropped, so CRLF input gives the same lines;
            // an empty line is queued as an empty string.
            if (!partial_.empty() && partial_.back() == '\r')
                partial_.pop_back();
            lines_.push_back(std::move(partial_));
            // Cleared after the move because a moved-from string has an unspecified value.
            partial_.clear();
            discarding_ = false;
        } else if (!discarding_) {
            partial_.push_back(c);
            if (partial_.size() >= kMaxLineLength)
                discarding_ = true;
        }
    }
}

void CliInput::finish()
{
    // A second call does nothing; a last line without a newline is queued as is, a trailing
    // carriage return included.
    if (ended_)
        return;
    if (!partial_.empty()) {
        lines_.push_back(std::move(partial_));
        partial_.clear();
    }
    ended_ = true;
}

void CliInput::onReadable()
{
    char chunk[kReadChunk];
    // Reads until no data is left, since one readable signal may cover more than one chunk; EINTR
    // retries the read.
    for (;;) {
        const ssize_t n = ::read(fd_, chunk, sizeof chunk);
        if (n > 0) {
            feed(chunk, static_cast<std::size_t>(n));
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
            return;
        // A zero-byte read (end of file) or any other error ends the input.
        loop_.unwatch(fd_);
        finish();
        return;
    }
}

}  // namespace tavlo

/*
 * Drives a LinkChannel from the loop. updateWatch keeps the loop's watch matched to need: read
 * unless a frame is being delivered, and write while unsent bytes remain. onReady flushes first
 * and then reads, and readAvailable feeds the frame reader before deliverFrames passes each
 * complete frame to the handler. Every failure goes through fail(), which closes and then calls
 * the close handler.
 */
#include "platform/LinkChannel.h"

#include <cerrno>
#include <sys/socket.h>
#include <unistd.h>

namespace tavlo {
namespace {

constexpr std::size_t kReadChunkBytes = 64 * 1024;
// Our own frames waiting for a peer that does not read: one full frame and its reply room.
constexpr std::size_t kMaxOutboxBytes = 2 * (kLinkHeaderBytes + kMaxLinkBodyBytes);

}  // namespace

LinkChannel::LinkChannel(EventLoop& loop, int fd) : loop_(loop), fd_(fd) {}

// Marks the object gone for any deliverFrames still on the stack, then closes without calling the
// close handler.
LinkChannel::~LinkChannel()
{
    *alive_ = false;
    close();
}

void LinkChannel::start(FrameHandler onFrame, CloseHandler onClose)
{
    onFrame_ = std::move(onFrame);
    onClose_ = std::move(onClose);
    updateWatch();
}

bool LinkChannel::send(const std::string& frame)
{
    // The limit counts only bytes not yet sent. Empty frames are refused.
    if (!isOpen() || frame.empty() || outbox_.size() - outboxSent_ + frame.size() > kMaxOutboxBytes)
        return false;
    // Once everything has been sent, the buffer restarts empty instead of growing.
    if (outboxSent_ == outbox_.size()) {
        outbox_.clear();
        outboxSent_ = 0;
    }
    outbox_ += frame;
    // Sends at once what the socket takes; the rest waits for the write watch that updateWatch
    // sets.
    if (!flush())
        return false;
    updateWatch();
    return true;
}

void LinkChannel::close()
{
    if (fd_ < 0)
        return;
    if (watched_ != 0)
        loop_.unwatch(fd_);
    watched_ = 0;
    ::close(fd_);
    fd_ = -1;
    outbox_.clear();
    outboxSent_ = 0;
}

void LinkChannel::onReady(unsigned events)
{
    // A hangup or error also runs flush, so the failed send reports the broken socket through
    // fail().
    if (outboxSent_ < outbox_.size() && (events & (IoWrite | IoHangup | IoError))) {
        if (!flush())
            return;
        updateWatch();
    }
    // While a handler runs, readiness to read is ignored and frames stay in the socket.
    if (!delivering_ && (events & (IoRead | IoHangup | IoError)))
        readAvailable();
}

void LinkChannel::readAvailable()
{
    // One read per readiness report: a peer that floods cannot starve the rest of the loop.
    char chunk[kReadChunkBytes];
    // A zero result means the peer closed, and it fails the channel like an error.
    const ssize_t got = ::recv(fd_, chunk, sizeof chunk, 0);
    if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR))
        return;
    if (got <= 0) {
        fail();
        return;
    }
    reader_.append(std::string_view(chunk, static_cast<std::size_t>(got)));
    deliverFrames();
}

void LinkChannel::deliverFrames()
{
    // A local copy of the flag outlives the channel, so it can still be read after a handler
    // destroys it.
    const std::shared_ptr<bool> alive = alive_;
    LinkFrame frame;
    for (;;) {
        const LinkFrameReader::Status status = reader_.next(frame);
        if (status == LinkFrameReader::Status::NeedMore)
            break;
        if (status == LinkFrameReader::Status::Malformed) {
            fail();
            return;
        }
        // Reading stops before the first handler runs, so a nested loop inside it cannot read the
        // next frame.
        if (!delivering_) {
            delivering_ = true;
            updateWatch();
        }
        // The handler is copied because running it may destroy the channel and onFrame_ with it.
        const FrameHandler handler = onFrame_;
        if (handler)
            handler(frame);
        // After a destroy or close, no member may be touched.
        if (!*alive || !isOpen())
            return;
    }
    // All complete frames are out, so reading resumes.
    delivering_ = false;
    updateWatch();
}

bool LinkChannel::flush()
{
    while (outboxSent_ < outbox_.size()) {
        const ssize_t sent = ::send(fd_, outbox_.data() + outboxSent_, outbox_.size() - outboxSent_,
                                    MSG_NOSIGNAL | MSG_DONTWAIT);
        if (sent > 0) {
            outboxSent_ += static_cast<std::size_t>(sent);
            continue;
        }
        if (sent < 0 && errno == EINTR)
            continue;
        // A full socket keeps the remaining bytes for the write watch.
        if (sent < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
            return true;
        // A zero send or any other error fails the channel.
        fail();
        return false;
    }
    outbox_.clear();
    outboxSent_ = 0;
    return true;
}

void LinkChannel::updateWatch()
{
    if (!isOpen())
        return;
    unsigned wanted = delivering_ ? 0u : unsigned{IoRead};
    if (outboxSent_ < outbox_.size())
        wanted |= IoWrite;
    if (wanted == watched_)
        return;
    watched_ = wanted;
    // watch() replaces the earlier registration of the fd; the callback holds `this`, and close()
    // unwatches before the fd is closed.
    if (wanted == 0)
        loop_.unwatch(fd_);
    else
        loop_.watch(fd_, wanted, [this](int, unsigned events) { onReady(events); });
}

void LinkChannel::fail()
{
    close();
    // Copied first because close() leaves the object usable, but the handler may destroy it.
    const CloseHandler handler = onClose_;
    if (handler)
        handler();
}

}  // namespace tavlo

#pragma once

#include "platform/EventLoop.h"
#include "platform/LinkFrameReader.h"

#include <functional>
#include <memory>
#include <string>

namespace tavlo {

// One connected local socket carrying link frames, driven by the loop's watch. Sends never
// block: what the socket does not take waits for write readiness. While a frame handler runs
// the channel stops reading, so a nested loop inside the handler never delivers the next frame
// of the same conversation underneath it.
class LinkChannel {
public:
    using FrameHandler = std::function<void(const LinkFrame& frame)>;
    // The peer closed, the socket failed or the peer sent a malformed frame.
    using CloseHandler = std::function<void()>;

    // Takes ownership of a non-blocking connected socket.
    LinkChannel(EventLoop& loop, int fd);
    ~LinkChannel();
    LinkChannel(const LinkChannel&) = delete;
    LinkChannel& operator=(const LinkChannel&) = delete;

    void start(FrameHandler onFrame, CloseHandler onClose);
    // Queues a frame; false when the channel is closed or the peer has left too much unread.
    // A failing socket closes the channel and calls the close handler before this returns.
    bool send(const std::string& frame);
    // Ends the conversation from this side; the close handler is not called.
    void close();
    bool isOpen() const { return fd_ >= 0; }

private:
    void onReady(unsigned events);
    void readAvailable();
    void deliverFrames();
    // Returns false when the socket failed (the channel is then closed and reported).
    bool flush();
    void updateWatch();
    // Closes and calls the close handler; touches nothing of this object afterwards.
    void fail();

    EventLoop& loop_;
    int fd_;
    LinkFrameReader reader_;
    std::string outbox_;
    std::size_t outboxSent_ = 0;
    bool delivering_ = false;
    unsigned watched_ = 0;
    FrameHandler onFrame_;
    CloseHandler onClose_;
    // Callbacks may destroy the channel; they check this after returning.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace tavlo

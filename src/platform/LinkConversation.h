#pragma once

#include "platform/EventLoop.h"
#include "platform/LinkChannel.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace tavlo {

enum class LinkConnectResult { Connected, NoService, Refused, TimedOut, Failed };
// Failed: not connected, a poke already waiting on this conversation, or data over the bound.
enum class LinkPokeResult { Acknowledged, NotProcessed, TimedOut, Disconnected, Failed };

// The calling side of one conversation with a service. Its waits pump the caller's loop, so
// handlers run meanwhile; they may disconnect or even destroy the conversation.
class LinkConversation {
public:
    explicit LinkConversation(EventLoop& loop);
    ~LinkConversation();
    LinkConversation(const LinkConversation&) = delete;
    LinkConversation& operator=(const LinkConversation&) = delete;

    LinkConnectResult connect(const std::string& service, std::string_view topic, Millis timeoutMs);
    // A synchronous transaction. After a time-out the conversation stays up and a late answer
    // is ignored.
    LinkPokeResult poke(std::string_view item, std::uint32_t format, std::string_view data, Millis timeoutMs);
    // Ends the conversation from this side; the disconnect handler is not called.
    void disconnect();
    bool isConnected() const { return state_ == State::Connected; }
    // Called when the service ends the conversation (it left, or broke the framing).
    void setDisconnectHandler(std::function<void()> handler) { onDisconnect_ = std::move(handler); }

private:
    enum class State { Closed, Connecting, Connected };

    void onFrame(const LinkFrame& frame);
    void onClose();

    EventLoop& loop_;
    std::unique_ptr<LinkChannel> channel_;
    State state_ = State::Closed;
    std::optional<bool> connectReply_;
    bool pokeWaiting_ = false;
    std::uint32_t transaction_ = 0;
    std::optional<LinkAnswer> answer_;
    std::function<void()> onDisconnect_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace tavlo

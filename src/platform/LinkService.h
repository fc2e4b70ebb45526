#pragma once

#include "platform/EventLoop.h"
#include "platform/LinkChannel.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace tavlo {

using LinkConversationId = std::uint64_t;

// One poke as the serving side sees it; the views are valid during the callback only.
struct LinkPoke {
    std::string_view topic;
    std::string_view item;
    std::uint32_t format = 0;
    std::string_view data;
};

// What the serving side is told. A missing acceptTopic refuses every conversation; a missing
// poke handler answers not-processed.
struct LinkServiceHandlers {
    std::function<bool(std::string_view topic)> acceptTopic;
    std::function<void(LinkConversationId id, std::string_view topic)> connected;
    std::function<LinkAnswer(LinkConversationId id, const LinkPoke& poke)> poke;
    // The conversation ended: the partner left, its socket failed or it broke the framing.
    std::function<void(LinkConversationId id)> disconnected;
};

enum class LinkRegisterResult { Registered, AlreadyRunning, Failed };

// The serving side of one registered service name. Handlers may disconnect conversations or
// destroy the service from inside their calls.
class LinkService {
public:
    LinkService(EventLoop& loop, LinkServiceHandlers handlers);
    // Ends every conversation (without calling the handlers) and removes the socket file.
    ~LinkService();
    LinkService(const LinkService&) = delete;
    LinkService& operator=(const LinkService&) = delete;

    // The name is refused while a live process serves it; a socket left by a dead one is
    // replaced.
    LinkRegisterResult open(const std::string& name);
    void disconnect(LinkConversationId id);
    std::size_t conversationCount() const;

private:
    struct Conversation {
        std::unique_ptr<LinkChannel> channel;
        std::string topic;
        bool established = false;
    };

    void acceptPending();
    void onFrame(LinkConversationId id, const LinkFrame& frame);
    void onConnect(LinkConversationId id, std::string_view body);
    void onPoke(LinkConversationId id, std::string_view body);
    // Ends a conversation and tells the handler when it had been established.
    void end(LinkConversationId id);
    void closeAll();

    EventLoop& loop_;
    LinkServiceHandlers handlers_;
    std::string name_;
    int lockFd_ = -1;
    int listenFd_ = -1;
    std::map<LinkConversationId, Conversation> conversations_;
    LinkConversationId nextId_ = 0;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace tavlo

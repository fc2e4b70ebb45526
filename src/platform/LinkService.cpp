/*
 * Serves one name. open takes the name's lock file, makes sure no unlocked server answers on the
 * socket, then listens and watches the socket on the loop. Each accepted connection becomes a
 * Conversation in a map keyed by an increasing id, and its channel calls onFrame and end. A
 * conversation must send one Connect that acceptTopic accepts before any Poke. Every handler call
 * is followed by a check of alive_ and a fresh map lookup, since the handler may have destroyed
 * the service or ended the conversation.
 */
#include "platform/LinkService.h"

#include "platform/LinkEndpoint.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <unistd.h>

namespace tavlo {
namespace {

// Local processes that open conversations and never speak cannot use up our descriptors.
constexpr std::size_t kMaxConversations = 64;

}  // namespace

LinkService::LinkService(EventLoop& loop, LinkServiceHandlers handlers) : loop_(loop), handlers_(std::move(handlers))
{
}

LinkService::~LinkService()
{
    *alive_ = false;
    // Runs after the flag is cleared, so code still on the stack sees the service as gone.
    closeAll();
}

LinkRegisterResult LinkService::open(const std::string& name)
{
    // A second open on the same object fails while its listening socket is held.
    if (listenFd_ >= 0 || !isValidServiceName(name) || !ensureLinkDirectory())
        return LinkRegisterResult::Failed;

    // The lock lives as long as the process serves the name, so the kernel drops it when the
    // process dies, and two copies starting together cannot both take the name.
    const int lockFd = ::open(serviceLockPath(name).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (lockFd < 0)
        return LinkRegisterResult::Failed;
    if (::flock(lockFd, LOCK_EX | LOCK_NB) != 0) {
        // EWOULDBLOCK from a non-blocking flock means another process holds the lock; any other
        // error is plain failure.
        const bool held = errno == EWOULDBLOCK;
        ::close(lockFd);
        return held ? LinkRegisterResult::AlreadyRunning : LinkRegisterResult::Failed;
    }
    // A server that does not take the lock still answers on its socket.
    int probe = -1;
    if (dialService(name, probe) == DialResult::Connected) {
        ::close(probe);
        ::close(lockFd);
        return LinkRegisterResult::AlreadyRunning;
    }
    // Reached only with the lock held and no answer on the socket, so any file at the path is one
    // left by a dead server, and it is replaced.
    const int listenFd = listenOnService(name);
    if (listenFd < 0) {
        ::close(lockFd);
        return LinkRegisterResult::Failed;
    }
    name_ = name;
    lockFd_ = lockFd;
    listenFd_ = listenFd;
    loop_.watch(listenFd_, IoRead, [this](int, unsigned) { acceptPending(); });
    return LinkRegisterResult::Registered;
}

void LinkService::disconnect(LinkConversationId id)
{
    // Erasing destroys the channel without going through end, so the disconnected handler is not
    // told.
    conversations_.erase(id);
}

std::size_t LinkService::conversationCount() const
{
    return conversations_.size();
}

void LinkService::acceptPending()
{
    for (;;) {
        // Repeats the non-blocking accept until it reports no more pending connections or another
        // error, which drains the backlog in one wakeup.
        const int fd = ::accept4(listenFd_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (fd < 0) {
            if (errno == EINTR || errno == ECONNABORTED)
                continue;
            return;
        }
        // At the limit the connection is still accepted and then closed at once, so it does not
        // stay queued and wake the loop again.
        if (conversations_.size() >= kMaxConversations) {
            ::close(fd);
            continue;
        }
        // Ids start at 1 and are never reused, so a lookup for an ended conversation finds no
        // entry.
        const LinkConversationId id = ++nextId_;
        Conversation& conversation = conversations_[id];
        conversation.channel = std::make_unique<LinkChannel>(loop_, fd);
        conversation.channel->start([this, id](const LinkFrame& frame) { onFrame(id, frame); },
                                    [this, id] { end(id); });
    }
}

void LinkService::onFrame(LinkConversationId id, const LinkFrame& frame)
{
    switch (frame.kind) {
    case LinkFrameKind::Connect:
        onConnect(id, frame.body);
        return;
    case LinkFrameKind::Poke:
        onPoke(id, frame.body);
        return;
    case LinkFrameKind::ConnectReply:
    case LinkFrameKind::PokeReply:
        // Reply kinds are sent only by the serving side, so a partner sending one ends its
        // conversation.
        break;
    }
    end(id);
}

void LinkService::onConnect(LinkConversationId id, std::string_view body)
{
    auto it = conversations_.find(id);
    std::string_view topic;
    // A second Connect on an established conversation ends it.
    if (it->second.established || !decodeConnect(body, topic)) {
        end(id);
        return;
    }
    const std::shared_ptr<bool> alive = alive_;
    // Handlers are copied before each call so they stay alive even if the service is destroyed
    // during the call.
    const auto acceptTopic = handlers_.acceptTopic;
    const bool accepted = acceptTopic && acceptTopic(topic);
    if (!*alive)
        return;
    // Looked up again because the handler may have erased this conversation.
    it = conversations_.find(id);
    if (it == conversations_.end())
        return;
    // A refusal is still sent before the entry is dropped. Neither path calls disconnected, since
    // the conversation was never established.
    if (!it->second.channel->send(encodeConnectReply(accepted)) || !accepted) {
        conversations_.erase(id);
        return;
    }
    it->second.established = true;
    it->second.topic.assign(topic);
    // The handler may end the conversation while it still looks at the topic.
    const std::string acceptedTopic = it->second.topic;
    const auto connected = handlers_.connected;
    if (connected)
        connected(id, acceptedTopic);
}

void LinkService::onPoke(LinkConversationId id, std::string_view body)
{
    auto it = conversations_.find(id);
    LinkPokeMessage message;
    if (!it->second.established || !decodePoke(body, message)) {
        end(id);
        return;
    }
    // The topic is copied out of the entry because the poke handler may erase the entry while
    // LinkPoke still views the topic.
    const std::string topic = it->second.topic;
    const LinkPoke poke{topic, message.item, message.format, message.data};
    const std::shared_ptr<bool> alive = alive_;
    const auto handler = handlers_.poke;
    // Without a handler the answer is NotProcessed, and a reply is still sent.
    const LinkAnswer answer = handler ? handler(id, poke) : LinkAnswer::NotProcessed;
    if (!*alive)
        return;
    it = conversations_.find(id);
    // If the handler ended the conversation, no reply is sent.
    if (it != conversations_.end())
        it->second.channel->send(encodePokeReply({message.transaction, answer}));
}

void LinkService::end(LinkConversationId id)
{
    const auto it = conversations_.find(id);
    if (it == conversations_.end())
        return;
    const bool established = it->second.established;
    // The entry is erased before the handler runs, so a handler that disconnects the same id finds
    // nothing.
    conversations_.erase(it);
    const auto disconnected = handlers_.disconnected;
    if (established && disconnected)
        disconnected(id);
}

void LinkService::closeAll()
{
    // Clearing the map destroys every channel without calling end, so no disconnected handler
    // runs.
    conversations_.clear();
    if (listenFd_ >= 0) {
        // The descriptor is unwatched before it is closed, so the loop never holds a watch on a
        // closed number that could be reused.
        loop_.unwatch(listenFd_);
        ::close(listenFd_);
        ::unlink(serviceSocketPath(name_).c_str());
        listenFd_ = -1;
    }
    // Closing the lock descriptor releases the flock, so another process can take the name.
    if (lockFd_ >= 0) {
        ::close(lockFd_);
        lockFd_ = -1;
    }
}

}  // namespace tavlo

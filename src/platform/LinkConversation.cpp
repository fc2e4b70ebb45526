/*
 * Drives the calling side of a conversation: connect dials the service, wraps the socket in a
 * LinkChannel whose frame and close callbacks feed onFrame and onClose, sends a Connect frame and
 * pumps the loop until a reply, a close or the time-out. poke then sends one Poke at a time and
 * waits the same way for the PokeReply with the matching transaction. State moves from Closed to
 * Connecting to Connected, and back to Closed on disconnect, on close or on a broken frame. The
 * shared alive_ flag lets each wait notice that a handler destroyed the object during the pump.
 */
#include "platform/LinkConversation.h"

#include "platform/LinkEndpoint.h"

namespace tavlo {

LinkConversation::LinkConversation(EventLoop& loop) : loop_(loop) {}

// Clearing the shared flag tells any wait still on the stack that no member may be touched after
// the pump returns.
LinkConversation::~LinkConversation()
{
    *alive_ = false;
}

LinkConnectResult LinkConversation::connect(const std::string& service, std::string_view topic, Millis timeoutMs)
{
    // Encoding comes first, so an empty or over-long topic fails before any socket is opened.
    const std::string request = encodeConnect(topic);
    if (state_ != State::Closed || request.empty())
        return LinkConnectResult::Failed;
    int fd = -1;
    switch (dialService(service, fd)) {
    case DialResult::Connected:
        break;
    case DialResult::NoService:
        return LinkConnectResult::NoService;
    case DialResult::Failed:
        return LinkConnectResult::Failed;
    }
    channel_ = std::make_unique<LinkChannel>(loop_, fd);
    channel_->start([this](const LinkFrame& frame) { onFrame(frame); }, [this] { onClose(); });
    state_ = State::Connecting;
    connectReply_.reset();
    if (!channel_->send(request)) {
        disconnect();
        return LinkConnectResult::Failed;
    }

    // The wait holds its own reference to the flag, since the predicate may run after a handler
    // has destroyed this object.
    const std::shared_ptr<bool> alive = alive_;
    const bool answered = loop_.pumpUntil(
        [&] { return !*alive || connectReply_.has_value() || state_ != State::Connecting; }, timeoutMs);
    if (!*alive)
        return LinkConnectResult::Failed;
    if (state_ == State::Connecting && connectReply_.value_or(false)) {
        state_ = State::Connected;
        return LinkConnectResult::Connected;
    }
    // A refusal, a close by the peer or a time-out all end here. Answered is true for a refusal or
    // a close, which both report Refused, and false only when the time ran out.
    disconnect();
    return answered ? LinkConnectResult::Refused : LinkConnectResult::TimedOut;
}

LinkPokeResult LinkConversation::poke(std::string_view item, std::uint32_t format, std::string_view data,
                                      Millis timeoutMs)
{
    // A poke started while another waits for its answer (from a handler the wait runs) is
    // refused: answers carry no order of their own, so two at once could be taken for each other.
    if (state_ != State::Connected || pokeWaiting_)
        return LinkPokeResult::Failed;
    // Each poke gets a new number, so a late reply to a timed-out poke carries an older number and
    // is dropped in onFrame.
    const std::uint32_t transaction = ++transaction_;
    const std::string request = encodePoke({transaction, format, item, data});
    if (request.empty())
        return LinkPokeResult::Failed;
    answer_.reset();
    if (!channel_->send(request))
        return state_ == State::Connected ? LinkPokeResult::Failed : LinkPokeResult::Disconnected;

    const std::shared_ptr<bool> alive = alive_;
    pokeWaiting_ = true;
    loop_.pumpUntil([&] { return !*alive || answer_.has_value() || state_ != State::Connected; }, timeoutMs);
    // Returns before touching pokeWaiting_ because the object may already be gone.
    if (!*alive)
        return LinkPokeResult::Disconnected;
    pokeWaiting_ = false;
    if (answer_)
        return *answer_ == LinkAnswer::Acknowledged ? LinkPokeResult::Acknowledged : LinkPokeResult::NotProcessed;
    return state_ == State::Connected ? LinkPokeResult::TimedOut : LinkPokeResult::Disconnected;
}

void LinkConversation::disconnect()
{
    state_ = State::Closed;
    channel_.reset();
}

void LinkConversation::onFrame(const LinkFrame& frame)
{
    // Only the first ConnectReply while Connecting counts. A second one falls through and ends the
    // conversation.
    if (frame.kind == LinkFrameKind::ConnectReply && state_ == State::Connecting && !connectReply_) {
        bool accepted = false;
        if (decodeConnectReply(frame.body, accepted)) {
            connectReply_ = accepted;
            return;
        }
    } else if (frame.kind == LinkFrameKind::PokeReply && state_ == State::Connected) {
        LinkPokeReply reply;
        if (decodePokeReply(frame.body, reply)) {
            // A well-formed reply for another transaction, or one that arrives when no poke waits,
            // is ignored without closing.
            if (pokeWaiting_ && reply.transaction == transaction_)
                answer_ = reply.answer;
            return;
        }
    }
    // Anything else breaks the conversation's rules.
    channel_->close();
    // Calling onClose here sets Closed, which ends any running wait, and fires the handler when
    // the conversation had been Connected.
    onClose();
}

void LinkConversation::onClose()
{
    const bool wasConnected = state_ == State::Connected;
    state_ = State::Closed;
    // The copy keeps the handler alive while it runs, even if it replaces itself or destroys the
    // conversation.
    const auto handler = onDisconnect_;
    if (wasConnected && handler)
        handler();
}

}  // namespace tavlo

/*
 * Drains the receive buffer one line at a time when the lines-ready message arrives. The parser
 * turns each line into an event and its text, and the event goes to the handler registered for it
 * through route(). A run stops while the lines are held, on a quit, or when a handler asks for it.
 * Lines not taken stay in the buffer for the next lines-ready message.
 */
#include "app/dispatch/ServerEventDispatcher.h"

#include "app/common/ClientParts.h"
#include "app/common/LinesHold.h"
#include "app/common/SessionControl.h"
#include "chatui/ChatOutput.h"
#include "net/EventText.h"
#include "net/LineWords.h"
#include "net/ReceiveBuffer.h"
#include "net/ServerLineParser.h"
#include "platform/EventLoop.h"

namespace tavlo {
namespace {

// Reads at most minWords words of the line's content, so a minWords of 0 always passes; with
// minWords 3, "a b" fails at the third word.
bool hasWords(std::string_view text, int minWords)
{
    LineWords words(lineContent(text));
    for (int i = 0; i < minWords; ++i) {
        if (words.next().empty())
            return false;
    }
    return true;
}

}  // namespace

ServerEventDispatcher::ServerEventDispatcher(ClientParts& parts, SessionControl& session, ReceiveBuffer& buffer,
                                             ServerLineParser& parser)
    : parts_(parts), session_(session), buffer_(buffer), parser_(parser)
{
}

void ServerEventDispatcher::route(ServerEvent event, int minWords, EventHandler handler)
{
    const auto index = static_cast<std::size_t>(event);
    // An event beyond the table is not registered; a second route for the same event replaces the
    // first.
    if (index < routes_.size())
        routes_[index] = {minWords, std::move(handler)};
}

EventOutcome ServerEventDispatcher::dispatch(ServerEvent event, std::string& text)
{
    const auto index = static_cast<std::size_t>(event);
    const Route* route = index < routes_.size() && routes_[index].handler ? &routes_[index] : nullptr;
    // No route, or a route without a handler: the text is shown as an info message.
    if (route == nullptr) {
        parts_.output.appendMessage(ColourSlot::Info, text, false);
        return EventOutcome::Done;
    }
    // A text with fewer words than its route asks for is dropped without any handler seeing it.
    if (!hasWords(text, route->minWords))
        return EventOutcome::Done;
    return route->handler(text);
}

void ServerEventDispatcher::onLinesReady()
{
    // While held, the lines wait in the buffer; the release of the outermost hold posts
    // lines-ready again.
    if (parts_.hold.held() || dispatching_)
        return;
    std::string_view line;
    // An empty buffer returns before the flag is set and the text buffer is reserved.
    if (!buffer_.nextLine(line))
        return;
    dispatching_ = true;
    std::string eventText;
    eventText.reserve(kEventTextSize);
    do {
        eventText.clear();
        const ServerEvent event = parser_.parseLine(session_.connection(), line, eventText);
        // A continue in a do-while goes to the loop condition, so an ignored line still moves on
        // to the next one.
        if (event == ServerEvent::ignored)
            continue;
        if (dispatch(event, eventText) == EventOutcome::StopDispatch)
            break;
        // A fatal error or a quit ends the run; what is left is not shown any more.
        if (parts_.loop.quitRequested() || parts_.hold.held())
            break;
    } while (buffer_.nextLine(line));
    // Cleared only after the loop, so a lines-ready message delivered during any handler finds it
    // set.
    dispatching_ = false;
}

}  // namespace tavlo

/*
 * Takes complete lines out of the receive buffer, has the parser turn each into a ServerEvent and
 * offers it to a fixed list of group handlers in turn. The first handler that answers anything but
 * NotHandled decides the outcome, and an event no handler claims is appended to the output as info
 * text. The dispatching_ flag keeps a nested call, made while a handler pumps the loop, from
 * taking lines the outer pass is still working through. A suspended dispatch, a quit or a
 * StopDispatch outcome ends the pass and leaves the remaining lines in the buffer.
 */
#include "app/ServerEventDispatcher.h"

#include "app/EventHandlers.h"
#include "app/MainContext.h"
#include "net/EventText.h"

namespace tavlo {
namespace {

using Handler = EventOutcome (*)(MainContext&, ServerEvent, std::string&);

// Handlers are asked in this order and the first to claim an event wins, so a group placed earlier
// shadows any later group that would accept the same event.
constexpr Handler kHandlers[] = {
    handleLoginEvent,       handleKillEvent,        handleMembershipEvent, handleChannelStateEvent,
    handleChannelListEvent, handleGameEvent,        handleVersionEvent,    handleInformationEvent,
};

EventOutcome dispatch(MainContext& context, ServerEvent event, std::string& text)
{
    for (Handler handler : kHandlers) {
        const EventOutcome outcome = handler(context, event, text);
        if (outcome != EventOutcome::NotHandled)
            return outcome;
    }
    // Every other code is shown as it came.
    context.output().appendMessage(ColourSlot::Info, text, false);
    return EventOutcome::Done;
}

}  // namespace

void ServerEventDispatcher::onLinesReady()
{
    // A nested call returns at once; the outer loop's next nextLine call picks up any lines that
    // arrived meanwhile.
    if (context_.dispatchSuspended() || dispatching_)
        return;
    ReceiveBuffer& buffer = context_.receiveBuffer();
    std::string_view line;
    if (!buffer.nextLine(line))
        return;
    dispatching_ = true;
    std::string eventText;
    eventText.reserve(kEventTextSize);
    do {
        // Cleared on every line so a handler sees only the text parsed from its own line.
        eventText.clear();
        const ServerEvent event = context_.parser().parseLine(context_.connection(), line, eventText);
        // In a do-while loop, continue jumps to the condition, so an ignored line still moves on
        // to the next one.
        if (event == ServerEvent::ignored)
            continue;
        if (dispatch(context_, event, eventText) == EventOutcome::StopDispatch)
            break;
        // A fatal error or a quit ends the run; what is left is not shown any more.
        if (context_.loop().quitRequested() || context_.dispatchSuspended())
            break;
    } while (buffer.nextLine(line));
    dispatching_ = false;
}

}  // namespace tavlo

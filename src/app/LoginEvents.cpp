/*
 * Turns login-stage server events into client state changes. Success marks the session connected,
 * closes the progress display unless a channel search is running, and starts list polling.
 * Refusals the user can retry after disconnect and show a text looked up by event. A closed
 * session clears the display and empties the receive buffer. Refusals in the fatal table go to the
 * error reporter; events none of these cover return NotHandled, and a missing string resource
 * returns StopDispatch.
 */
#include "app/AppMessages.h"
#include "app/EventHandlers.h"
#include "app/MainContext.h"
#include "app/StatusIds.h"
#include "platform/StringTable.h"
#include "settings/Configuration.h"

#include <cstdio>
#include <iterator>

namespace tavlo {
namespace {

constexpr int kNickDisabledId = 383;
constexpr int kPasswordRejectedId = 371;

struct EventText {
    ServerEvent event;
    int textId;
};

// Refusals of the login after which the user may try again.
constexpr EventText kRefusals[] = {
    {ServerEvent::nickInUse, 339},
    {ServerEvent::nickReserved, 382},
    {ServerEvent::badPassword, 378},
    {ServerEvent::badNick, 380},
};

// Refusals that end the program.
constexpr EventText kFatalRefusals[] = {
    {ServerEvent::excessFlood, 370}, {ServerEvent::pingTimeout, 439}, {ServerEvent::kLined, 376},
    {ServerEvent::serverFull, 377},  {ServerEvent::killedError, 381}, {ServerEvent::accountBanned, 386},
};

// Linear search of an event-to-text table; it returns 0 when the event is absent, which the fatal
// check in handleLoginEvent reads as no match.
int findText(const EventText* table, std::size_t size, ServerEvent event)
{
    for (std::size_t i = 0; i < size; ++i) {
        if (table[i].event == event)
            return table[i].textId;
    }
    return 0;
}

// A refusal whose text names a configured address; false when its text is missing.
bool showWithAddress(MainContext& context, int textId, const std::string& address)
{
    std::string format;
    if (!loadString(textId, format)) {
        context.messages().stringResourcesMissing();
        return false;
    }
    // snprintf cuts the filled-in text to 511 characters plus the terminator, so a long address is
    // truncated rather than written past the buffer.
    char text[512];
    std::snprintf(text, sizeof text, format.c_str(), address.c_str());
    context.showMessageText(text, StringId::ErrorCaption);
    return true;
}

void loginComplete(MainContext& context)
{
    AppState& state = context.state;
    state.connected = true;
    context.setStatus(StatusId::Connected);
    context.advanceProgress(1);
    // While the channel search timer runs, the progress display is left open here.
    if (!context.loop().timerActive(kChannelSearchTimer))
        context.closeProgress();
    state.connecting = false;
    context.setWaitCursor(false);
    context.requestList();
    context.listTimers().startListRefresh();
}

EventOutcome refuse(MainContext& context, ServerEvent event)
{
    const Configuration& configuration = context.services().configuration;
    // Stays true on the default path, which shows its text without a load check; only the two
    // address refusals can turn it false.
    bool shown = true;
    switch (event) {
    case ServerEvent::nickDisabled:
        context.disconnect();
        shown = showWithAddress(context, kNickDisabledId, configuration.supportAddress);
        break;
    case ServerEvent::passwordRejected:
        context.setWaitCursor(false);
        context.sounds().play(SoundKind::Kick);
        context.disconnect();
        context.identity().password.clear();
        shown = showWithAddress(context, kPasswordRejectedId, configuration.accountPage);
        break;
    default:
        context.disconnect();
        // nickInUse, nickReserved, badPassword and badNick reach this branch and each has an entry
        // in kRefusals.
        context.showMessage(findText(kRefusals, std::size(kRefusals), event), StringId::ErrorCaption);
        break;
    }
    if (!shown)
        return EventOutcome::StopDispatch;
    context.setStatus(StatusId::NotConnected);
    return EventOutcome::Done;
}

void sessionClosed(MainContext& context)
{
    context.display().clear();
    std::string_view rest;
    // Pulls and discards every line still buffered, so no leftover line remains when the session
    // is closed.
    while (context.receiveBuffer().nextLine(rest)) {
    }
    context.closeSession();
    context.setStatus(StatusId::NotConnected);
}

}  // namespace

EventOutcome handleLoginEvent(MainContext& context, ServerEvent event, std::string&)
{
    switch (event) {
    case ServerEvent::loginComplete:
        loginComplete(context);
        return EventOutcome::Done;
    case ServerEvent::nickInUse:
    case ServerEvent::nickReserved:
    case ServerEvent::nickDisabled:
    case ServerEvent::badPassword:
    case ServerEvent::badNick:
    case ServerEvent::passwordRejected:
        return refuse(context, event);
    case ServerEvent::passwordNeeded:
        // Handled with no action, so the event neither reaches the fatal table nor returns
        // NotHandled.
        return EventOutcome::Done;
    case ServerEvent::sessionClosed:
        sessionClosed(context);
        return EventOutcome::Done;
    default:
        break;
    }
    // A non-zero id means the event is a fatal refusal; the wait cursor is reset before the error
    // is raised.
    if (const int textId = findText(kFatalRefusals, std::size(kFatalRefusals), event)) {
        context.setWaitCursor(false);
        context.errors().fatalError(textId);
        return EventOutcome::StopDispatch;
    }
    return EventOutcome::NotHandled;
}

}  // namespace tavlo

/*
 * Registers with EventRoutes the handlers for the server's replies to a login. Recoverable
 * refusals disconnect, show a text looked up by event, and set the status to not connected. Fatal
 * refusals go to the error reporter and stop dispatch. The closing and error lines end the session
 * through Session::endSession. A kill stores its ban time for the next login, shows it as a date,
 * and posts a quit with -1. Handlers return StopDispatch when a needed string resource is missing
 * or the program is ending.
 */
#include "app/session/LoginEvents.h"

#include "app/common/ClientParts.h"
#include "app/common/EventRoutes.h"
#include "app/common/StatusIds.h"
#include "app/frontend/AppServices.h"
#include "app/frontend/EventSounds.h"
#include "app/frontend/MessageOperations.h"
#include "app/frontend/WindowChrome.h"
#include "app/session/Session.h"
#include "chatui/ChatOutput.h"
#include "chatui/MessageDisplay.h"
#include "net/BanTime.h"
#include "net/ErrorReporter.h"
#include "net/LineWords.h"
#include "platform/RegistryStore.h"
#include "platform/StringTable.h"
#include "settings/Configuration.h"

#include <cctype>
#include <cstdlib>
#include <ctime>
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

// A linear scan that returns 0 when the event is absent. refuse's default branch is reached only
// for events registered from kRefusals, so the lookup there finds them.
int findText(const EventText* table, std::size_t size, ServerEvent event)
{
    for (std::size_t i = 0; i < size; ++i) {
        if (table[i].event == event)
            return table[i].textId;
    }
    return 0;
}

constexpr int kKilledId = 358;
constexpr int kTryAgainAfterId = 385;
// The size includes the terminator. When the formatted date does not fit, strftime returns 0 and
// nothing is appended.
constexpr std::size_t kTimeTextSize = 81;

// "KILLED <word> <ban time>": the third word onwards, or "0" when it is not a number.
std::string banTimeOf(std::string_view text)
{
    // Skips the first two words and keeps the rest. For example, "KILLED x 12345" gives "12345",
    // and "KILLED x soon" gives "0".
    LineWords words(lineContent(text));
    words.next();
    words.next();
    const std::string_view rest = words.rest();
    if (rest.empty() || !std::isdigit(static_cast<unsigned char>(rest.front())))
        return "0";
    // At most BanTime::kMaxLength characters are kept.
    return std::string(rest.substr(0, BanTime::kMaxLength));
}

// The server removed the user with a ban time: it is kept for the next login, shown, and the
// program ends.
EventOutcome killed(ClientParts& parts, Session& session, std::string_view text)
{
    std::string message;
    if (!loadString(kKilledId, message)) {
        parts.messages.stringResourcesMissing();
        return EventOutcome::StopDispatch;
    }
    const std::string banTime = banTimeOf(text);
    // Stored even when it is "0".
    BanTime::store(RegistryStore::instance(), banTime);
    // strtoll reads the leading digits as seconds since the epoch, so "0" gives 0 and no date is
    // appended.
    const std::time_t until = static_cast<std::time_t>(std::strtoll(banTime.c_str(), nullptr, 10));
    if (until > 0) {
        std::string format;
        if (!loadString(kTryAgainAfterId, format)) {
            parts.messages.stringResourcesMissing();
            return EventOutcome::StopDispatch;
        }
        std::tm broken{};
        char when[kTimeTextSize] = {};
        // The loaded resource text is the strftime format, and the time is broken down as UTC.
        if (gmtime_r(&until, &broken) && std::strftime(when, sizeof when, format.c_str(), &broken) > 0)
            message += when;
    }
    parts.output.appendMessage(ColourSlot::Info, message, false);
    // The text goes both to the display and to a stop box, and then the quit with -1 is posted.
    parts.ui.messageBox(message, stringOrStandIn(StringId::FatalErrorCaption), MessageIcon::Stop, MessageButtons::Ok);
    session.postQuit(-1);
    return EventOutcome::Done;
}

// A refusal whose text names a configured address; false when its text is missing.
bool showWithAddress(ClientParts& parts, int textId, const std::string& address)
{
    std::string text;
    if (!parts.messages.formatText(textId, text, address.c_str()))
        return false;
    parts.messages.showMessageText(text, StringId::ErrorCaption);
    return true;
}

EventOutcome refuse(ClientParts& parts, Session& session, ServerEvent event)
{
    const Configuration& configuration = parts.services.configuration;
    // Stays true in the default branch, because showMessage's result is not checked.
    bool shown = true;
    switch (event) {
    case ServerEvent::nickDisabled:
        session.disconnect();
        shown = showWithAddress(parts, kNickDisabledId, configuration.supportAddress);
        break;
    case ServerEvent::passwordRejected:
        // The password is cleared so the rejected one is not sent again.
        parts.chrome.setWaitCursor(false);
        parts.sounds.play(SoundKind::Kick);
        session.disconnect();
        session.identity().password.clear();
        shown = showWithAddress(parts, kPasswordRejectedId, configuration.accountPage);
        break;
    default:
        session.disconnect();
        parts.messages.showMessage(findText(kRefusals, std::size(kRefusals), event), StringId::ErrorCaption);
        break;
    }
    // A missing text stops dispatch, and the status is left unchanged.
    if (!shown)
        return EventOutcome::StopDispatch;
    parts.messages.setStatus(StatusId::NotConnected);
    return EventOutcome::Done;
}

}  // namespace

void routeLoginEvents(EventRoutes& routes, ClientParts& parts, Session& session)
{
    routes.route(ServerEvent::loginComplete, 0, [&](std::string&) {
        session.loginComplete();
        return EventOutcome::Done;
    });
    for (const auto& refusal : kRefusals)
        routes.route(refusal.event, 0, [&, event = refusal.event](std::string&) { return refuse(parts, session, event); });
    for (ServerEvent event : {ServerEvent::nickDisabled, ServerEvent::passwordRejected})
        routes.route(event, 0, [&, event](std::string&) { return refuse(parts, session, event); });
    // Acknowledged with no action.
    routes.route(ServerEvent::passwordNeeded, 0, [](std::string&) { return EventOutcome::Done; });
    for (const auto& fatal : kFatalRefusals) {
        // Only the text id is captured, and fatalError reports it.
        routes.route(fatal.event, 0, [&, textId = fatal.textId](std::string&) {
            parts.chrome.setWaitCursor(false);
            parts.errors.fatalError(textId);
            return EventOutcome::StopDispatch;
        });
    }
    // The server's closing line: what was shown belongs to the session that ended.
    routes.route(ServerEvent::sessionClosed, 0, [&](std::string&) {
        // The display is cleared before the session ends, so the next session starts empty.
        parts.display.clear();
        session.endSession(StatusId::NotConnected);
        return EventOutcome::Done;
    });
    // An ERROR the client has no text for still ends the session; its reason is all the user
    // learns of why, so it stays on the display.
    routes.route(ServerEvent::serverError, 0, [&](std::string& text) {
        parts.output.appendMessage(ColourSlot::Info, text, false);
        session.endSession(StatusId::NotConnected);
        return EventOutcome::Done;
    });
    routes.route(ServerEvent::killed, 0, [&](std::string& text) { return killed(parts, session, text); });
}

}  // namespace tavlo

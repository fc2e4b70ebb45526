#include "app/EventHandlers.h"
#include "app/MainContext.h"
#include "net/BanTime.h"
#include "net/LineWords.h"
#include "platform/RegistryStore.h"
#include "platform/StringTable.h"

#include <cctype>
#include <cstdlib>
#include <ctime>

namespace tavlo {
namespace {

constexpr int kKilledId = 358;
constexpr int kTryAgainAfterId = 385;
constexpr std::size_t kTimeTextSize = 81;

// "KILLED <word> <ban time>": the third word onwards, or "0" when it is not a number.
std::string banTimeOf(std::string_view text)
{
    LineWords words(lineContent(text));
    words.next();
    words.next();
    const std::string_view rest = words.rest();
    if (rest.empty() || !std::isdigit(static_cast<unsigned char>(rest.front())))
        return "0";
    return std::string(rest.substr(0, BanTime::kMaxLength));
}

}  // namespace

// The server removed the user with a ban time: it is kept for the next login, shown, and the
// program ends.
EventOutcome handleKillEvent(MainContext& context, ServerEvent event, std::string& text)
{
    if (event != ServerEvent::killed)
        return EventOutcome::NotHandled;
    std::string message;
    if (!loadString(kKilledId, message)) {
        context.messages().stringResourcesMissing();
        return EventOutcome::StopDispatch;
    }
    const std::string banTime = banTimeOf(text);
    BanTime::store(RegistryStore::instance(), banTime);
    const std::time_t until = static_cast<std::time_t>(std::strtoll(banTime.c_str(), nullptr, 10));
    if (until > 0) {
        std::string format;
        if (!loadString(kTryAgainAfterId, format)) {
            context.messages().stringResourcesMissing();
            return EventOutcome::StopDispatch;
        }
        std::tm broken{};
        char when[kTimeTextSize] = {};
        if (gmtime_r(&until, &broken) && std::strftime(when, sizeof when, format.c_str(), &broken) > 0)
            message += when;
    }
    context.output().appendMessage(ColourSlot::Info, message, false);
    context.ui().messageBox(message, stringOrStandIn(StringId::FatalErrorCaption), MessageIcon::Stop, MessageButtons::Ok);
    context.postQuit(-1);
    return EventOutcome::Done;
}

}  // namespace tavlo

#pragma once

#include "net/ServerEvent.h"

#include <string>

namespace tavlo {

class MainContext;

enum class EventOutcome {
    NotHandled,
    Done,
    // A text was missing or the run is ending: the remaining lines stay buffered.
    StopDispatch,
};

// One handler per group of server events; each returns NotHandled for events of other groups.
EventOutcome handleLoginEvent(MainContext& context, ServerEvent event, std::string& text);
EventOutcome handleKillEvent(MainContext& context, ServerEvent event, std::string& text);
EventOutcome handleMembershipEvent(MainContext& context, ServerEvent event, std::string& text);
EventOutcome handleChannelStateEvent(MainContext& context, ServerEvent event, std::string& text);
EventOutcome handleInformationEvent(MainContext& context, ServerEvent event, std::string& text);
EventOutcome handleChannelListEvent(MainContext& context, ServerEvent event, std::string& text);
EventOutcome handleGameEvent(MainContext& context, ServerEvent event, std::string& text);
EventOutcome handleVersionEvent(MainContext& context, ServerEvent event, std::string& text);

}  // namespace tavlo

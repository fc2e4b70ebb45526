#pragma once

#include "net/ServerEvent.h"

#include <functional>
#include <string>

namespace tavlo {

enum class EventOutcome {
    Done,
    // A text was missing or the run is ending: the remaining lines stay buffered.
    StopDispatch,
};

// A server event's handler gets the event text; the dispatcher has checked its word count.
using EventHandler = std::function<EventOutcome(std::string& text)>;

// Where each feature registers the server events it serves.
class EventRoutes {
public:
    virtual ~EventRoutes() = default;
    // `minWords`: the fewest words (up to the line end) the event text must have; a shorter
    // one is malformed and skipped before the handler runs.
    virtual void route(ServerEvent event, int minWords, EventHandler handler) = 0;
};

}  // namespace tavlo

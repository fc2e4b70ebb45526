#pragma once

#include "app/common/EventRoutes.h"

#include <array>

namespace tavlo {

struct ClientParts;
class ReceiveBuffer;
class ServerLineParser;
class SessionControl;

// The handler of the lines-ready message: takes every complete line out of the receive buffer,
// has the parser make an event of it, and hands the event to the handler its feature registered.
// Each route names the fewest words its event text needs, so a line too short for its event is
// skipped here, once, before any handler reads a word of it. An event nobody registered is
// shown as it came.
class ServerEventDispatcher : public EventRoutes {
public:
    ServerEventDispatcher(ClientParts& parts, SessionControl& session, ReceiveBuffer& buffer,
                          ServerLineParser& parser);

    void route(ServerEvent event, int minWords, EventHandler handler) override;
    void onLinesReady();

private:
    struct Route {
        int minWords = 0;
        EventHandler handler;
    };
    static constexpr std::size_t kEventCount = static_cast<std::size_t>(kLastServerEvent) + 1;

    EventOutcome dispatch(ServerEvent event, std::string& text);

    ClientParts& parts_;
    SessionControl& session_;
    ReceiveBuffer& buffer_;
    ServerLineParser& parser_;
    std::array<Route, kEventCount> routes_{};
    // A modal box inside a handler may pump the loop; the outer pass takes the lines.
    bool dispatching_ = false;
};

}  // namespace tavlo

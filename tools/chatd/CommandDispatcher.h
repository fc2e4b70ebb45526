#pragma once

#include "ChannelHandler.h"
#include "GameHandler.h"
#include "Hub.h"
#include "MessageHandler.h"
#include "RegistrationHandler.h"

#include <functional>
#include <map>
#include <string_view>

namespace chatd {

// Routes each client line to its handler, after the flood check; answers PING, PONG and QUIT
// itself. Demo bots act through here as well.
class CommandDispatcher {
public:
    using Clock = std::chrono::steady_clock;

    explicit CommandDispatcher(Hub& hub);

    // The user may be gone afterwards (QUIT, a refusal, a flood).
    void handle(User& user, std::string_view line, Clock::time_point now);

private:
    using Handler = std::function<void(User&, const ClientMessage&)>;
    struct Route {
        Handler handler;
        bool beforeLogin;
    };

    void quit(User& user, const ClientMessage& message);

    Hub& hub_;
    RegistrationHandler registration_;
    ChannelHandler channels_;
    MessageHandler messages_;
    GameHandler games_;
    std::map<std::string, Route, std::less<>> routes_;
};

}  // namespace chatd

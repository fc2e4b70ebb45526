#pragma once

#include "platform/EventLoop.h"

#include <cstdint>
#include <string>

namespace tavlo {

// Where the chat server is and what the login tells it; the compiled-in defaults are overridden
// from the registry and the command line by the application.
struct ServerSettings {
    std::string host = "127.0.0.1";
    std::uint16_t port = 4000;
    // The server password with every character lowered by one, so that it never sits in the
    // program in readable form; the login raises it again.
    std::string storedServerPassword = "s`uknbg`sov";
    // The server host named in the USER line.
    std::string userDomain = "chat.tavlo.local";
    // A connect that has not completed by then fails as timed out.
    Millis connectTimeoutMs = 15000;
};

}  // namespace tavlo

#pragma once

#include <string>
#include <sys/types.h>

namespace tavlo::test {

// A private virtual X server for one test: it picks a free display itself and reports it.
class XvfbServer {
public:
    XvfbServer() = default;
    ~XvfbServer();
    XvfbServer(const XvfbServer&) = delete;
    XvfbServer& operator=(const XvfbServer&) = delete;

    static bool available();
    // Starts the server and waits, bounded, until it accepts clients; false when it does not.
    bool start();
    // ":N" once started.
    const std::string& displayName() const { return display_; }

private:
    pid_t pid_ = -1;
    std::string display_;
};

}  // namespace tavlo::test

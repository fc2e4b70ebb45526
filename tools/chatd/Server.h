#pragma once

#include "AddressService.h"
#include "CommandDispatcher.h"
#include "Connection.h"
#include "Console.h"
#include "DemoBots.h"
#include "Hub.h"

#include <map>
#include <memory>

namespace chatd {

// The poll(2) loop: the chat listener, the address service, the console on standard input,
// SIGTERM and SIGINT, the client sockets, and the ping, flood and bot timers.
class Server {
public:
    using Clock = std::chrono::steady_clock;

    Server(const ServerConfig& config, AccountStore& accounts, bool demoBots);
    ~Server();

    // Opens the listeners; the signals must already be blocked by the caller.
    bool start(std::string& error);
    // Runs until SIGTERM or SIGINT; returns the exit status.
    int run();

private:
    void acceptClients(Clock::time_point now);
    void readConsole();
    void service(Connection& connection, short events, Clock::time_point now);
    void checkPings(Clock::time_point now);
    void reap(Clock::time_point now);
    void shutDown();

    const ServerConfig& config_;
    Hub hub_;
    CommandDispatcher dispatcher_;
    Console console_;
    std::unique_ptr<DemoBots> bots_;
    bool wantBots_;
    int listener_ = -1;
    std::unique_ptr<AddressService> addressService_;
    int signals_ = -1;
    bool consoleOpen_ = true;
    std::map<int, std::unique_ptr<Connection>> connections_;
};

}  // namespace chatd

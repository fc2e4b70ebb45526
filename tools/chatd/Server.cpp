/*
 * Runs the whole server as one poll loop on a single thread. start opens the chat and address
 * listeners and a signalfd for SIGTERM and SIGINT, and when asked it wires the demo bots into the
 * hub's hooks. run then repeats: poll, stop on a signal, read the console, accept, serve the
 * address port, read and write each client, ping, tick the bots and reap finished connections.
 * Connections are kept by file descriptor in connections_ and tied to hub users through userId.
 * Each step looks the user up again, because an earlier step may have removed it.
 */
#include "Server.h"

#include "Log.h"
#include "SocketUtil.h"

#include <cerrno>
#include <csignal>
#include <poll.h>
#include <sys/signalfd.h>
#include <unistd.h>
#include <vector>

namespace chatd {
namespace {

// The longest the loop sleeps; pings, drains and bots are checked at least this often.
constexpr int kTickMilliseconds = 200;
// Console input is read this many bytes at a time; longer input arrives over several passes.
constexpr std::size_t kConsoleChunk = 1024;

}  // namespace

// Bots are only noted here; start creates them.
Server::Server(const ServerConfig& config, AccountStore& accounts, bool demoBots)
    : config_(config), hub_(config, accounts), dispatcher_(hub_), console_(hub_), wantBots_(demoBots)
{
}

Server::~Server()
{
    // Connections are released first, before the descriptors the server opened itself are closed.
    connections_.clear();
    if (listener_ >= 0)
        ::close(listener_);
    if (addressService_)
        ::close(addressService_->fd());
    if (signals_ >= 0)
        ::close(signals_);
}

bool Server::start(std::string& error)
{
    listener_ = openListener(config_.listen, config_.port, error);
    if (listener_ < 0)
        return false;
    int addressListener = openListener(config_.listen, config_.addressPort, error);
    // On this failure the chat listener stays open until the destructor closes it.
    if (addressListener < 0)
        return false;
    addressService_ = std::make_unique<AddressService>(addressListener);
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGTERM);
    sigaddset(&stopSignals, SIGINT);
    // Non-blocking, so the read in run never stalls the loop.
    signals_ = ::signalfd(-1, &stopSignals, SFD_NONBLOCK | SFD_CLOEXEC);
    if (signals_ < 0) {
        error = "cannot watch signals";
        return false;
    }
    if (wantBots_) {
        // The bots exist before the hooks that call into them are set.
        bots_ = std::make_unique<DemoBots>(hub_, dispatcher_, Clock::now());
        hub_.onBotMessage = [this](User& bot, User& from, const std::string& text) { bots_->heard(bot, from, text); };
        hub_.onGameJoin = [this](User& user, Channel& channel) { bots_->joinedGame(user, channel); };
        hub_.onBotGameOption = [this](User& bot, User& from, const std::string& text) {
            // The option hook is given the current time here because the hub's hook carries none.
            bots_->gameOption(bot, from, text, Clock::now());
        };
    }
    logEvent("listening on " + config_.listen + ":" + std::to_string(config_.port) + ", addresses on port " +
             std::to_string(config_.addressPort));
    return true;
}

int Server::run()
{
    for (;;) {
        // Rebuilt on every pass because connections come and go. The fixed entries keep indices 0
        // to 2, and the console, when open, takes index 3.
        std::vector<pollfd> watched = {{listener_, POLLIN, 0}, {addressService_->fd(), POLLIN, 0}, {signals_, POLLIN, 0}};
        if (consoleOpen_)
            watched.push_back({STDIN_FILENO, POLLIN, 0});
        std::size_t firstClient = watched.size();
        for (auto& [fd, connection] : connections_)
            watched.push_back({fd, static_cast<short>(POLLIN | (connection->wantsWrite() ? POLLOUT : 0)), 0});
        // An interrupted poll is not an error. Since every revents starts at 0, that pass handles
        // no descriptor and only runs the periodic steps.
        if (::poll(watched.data(), watched.size(), kTickMilliseconds) < 0 && errno != EINTR) {
            logEvent("poll failed");
            return 1;
        }
        Clock::time_point now = Clock::now();
        // A stop signal is handled before anything else and ends run with 0 after shutDown.
        if (watched[2].revents) {
            signalfd_siginfo info{};
            if (::read(signals_, &info, sizeof info) > 0) {
                logEvent("stopping on signal " + std::to_string(info.ssi_signo));
                shutDown();
                return 0;
            }
        }
        if (consoleOpen_ && watched[3].revents)
            readConsole();
        if (watched[0].revents)
            acceptClients(now);
        if (watched[1].revents)
            addressService_->serve();
        // Each fd is looked up again, so an entry with no connection left is skipped.
        for (std::size_t i = firstClient; i < watched.size(); ++i) {
            auto found = connections_.find(watched[i].fd);
            if (found != connections_.end() && watched[i].revents)
                service(*found->second, watched[i].revents, now);
        }
        // Pings, bot ticks and reaping run on every pass, so at least every 200 ms even with no
        // traffic.
        checkPings(now);
        if (bots_)
            bots_->tick(now);
        reap(now);
    }
}

void Server::readConsole()
{
    char buffer[kConsoleChunk];
    ssize_t got = ::read(STDIN_FILENO, buffer, sizeof buffer);
    if (got > 0) {
        console_.feed(std::string_view(buffer, static_cast<std::size_t>(got)));
    } else if (got == 0 || (errno != EINTR && errno != EAGAIN)) {
        // Often run without a console: the end of input only stops the console.
        consoleOpen_ = false;
    }
}

void Server::acceptClients(Clock::time_point now)
{
    std::uint32_t address = 0;
    std::string text;
    // Accepts until acceptClient returns a negative descriptor.
    for (int fd; (fd = acceptClient(listener_, address, text)) >= 0;) {
        auto connection = std::make_unique<Connection>(fd, text);
        // Measured before the new user is added.
        bool full = hub_.connectionCount() >= config_.maxConnections;
        User& user = hub_.addUser(connection.get(), text, now);
        logEvent("connection from " + text);
        // Refused connections still get a user and a stored Connection, so disconnect can send its
        // ERROR line and reap can flush and drop them.
        if (hub_.addressBanned(text))
            hub_.disconnect(user, "K-lined", "K-lined");
        else if (full)
            hub_.disconnect(user, "No more connections", "No more connections");
        connections_[fd] = std::move(connection);
    }
}

void Server::service(Connection& connection, short events, Clock::time_point now)
{
    if (events & (POLLIN | POLLHUP | POLLERR)) {
        std::vector<std::string> lines;
        bool alive = connection.receive(lines);
        // Sends one 417 per read however many lines were dropped, and only to a connection that is
        // still open.
        if (int overlong = connection.takeOverlong(); overlong > 0 && connection.open()) {
            if (User* user = hub_.user(connection.userId))
                hub_.numeric(*user, 417, ":Input line was too long");
        }
        for (const std::string& line : lines) {
            User* user = hub_.user(connection.userId);
            // A handler may disconnect the user, for example after a bad password; the remaining
            // lines of that read are then dropped.
            if (!user || !connection.open())
                break;
            dispatcher_.handle(*user, line, now);
        }
        // Lines already read are handled before a closed peer is removed.
        if (!alive) {
            if (User* user = hub_.user(connection.userId))
                hub_.remove(*user, "Connection closed");
            connection.abort();
            return;
        }
    }
    // Output is flushed on every serviced event, whether it was a read or a write.
    if (!connection.flush()) {
        if (User* user = hub_.user(connection.userId))
            hub_.remove(*user, "Write error");
        connection.abort();
    }
}

void Server::checkPings(Clock::time_point now)
{
    const auto interval = std::chrono::seconds(config_.pingSeconds);
    std::vector<std::uint64_t> silent;
    for (const auto& [id, user] : hub_.users()) {
        if (user->isBot())
            continue;
        // With pingSeconds at 90, a user quiet for 90 s gets a PING, and one whose PING has been
        // outstanding for another 90 s is dropped.
        if (user->pingOutstanding && now - user->pingSent >= interval) {
            silent.push_back(id);
        } else if (!user->pingOutstanding && now - user->lastHeard >= interval) {
            hub_.send(*user, "PING :" + hub_.serverName());
            user->pingOutstanding = true;
            user->pingSent = now;
        }
    }
    // Disconnecting waits for this second loop because it removes users from the map iterated
    // above.
    for (std::uint64_t id : silent) {
        if (User* user = hub_.user(id))
            hub_.disconnect(*user, "Ping timeout", "Ping timeout");
    }
}

void Server::reap(Clock::time_point now)
{
    for (auto it = connections_.begin(); it != connections_.end();) {
        Connection& connection = *it->second;
        // A connection whose output backlog overflowed loses its user here, and the same pass then
        // checks whether it is finished.
        if (connection.overflowed() && connection.open()) {
            if (User* user = hub_.user(connection.userId))
                hub_.remove(*user, "Too much unread output");
            connection.abort();
        }
        // Output queued during this pass, for example by pings and bots, is pushed out before the
        // finished check.
        if (connection.wantsWrite() && !connection.flush())
            connection.abort();
        if (connection.finished(now)) {
            if (User* user = hub_.user(connection.userId))
                hub_.remove(*user, "Connection closed");
            // erase returns the next entry, which keeps the loop valid.
            it = connections_.erase(it);
        } else {
            ++it;
        }
    }
}

void Server::shutDown()
{
    // Ids are copied first because remove and disconnect change the user map.
    std::vector<std::uint64_t> ids;
    for (const auto& [id, user] : hub_.users())
        ids.push_back(id);
    for (std::uint64_t id : ids) {
        if (User* user = hub_.user(id)) {
            // Bots have no connection, so they are removed without an ERROR line.
            if (user->isBot())
                hub_.remove(*user, "Server shutting down");
            else
                hub_.disconnect(*user, "Server shutting down", "Server shutting down");
        }
    }
    // A last flush gets the ERROR lines out before run returns.
    for (auto& [fd, connection] : connections_)
        connection->flush();
}

}  // namespace chatd

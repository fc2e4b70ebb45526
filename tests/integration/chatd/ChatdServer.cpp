/*
 * Runs the chat server as a child process for a test, reached both through console pipes and
 * through RawClient connections. start calls launch up to three times. launch picks two free
 * ports, writes the optional config and spawns the binary with stdin and stdout on pipes and
 * stderr appended to chatd.log. It then polls that log until the listening line shows up. After a
 * failed attempt, the child is stopped and both pipe ends are closed before the next try. answer
 * and answers share the pending_ buffer, so lines read beyond one reply stay queued for the next
 * call.
 */
#include "ChatdServer.h"

#include "support/ChildProcess.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace chatd::test {
namespace {

// kStartWait bounds waitUntilReady, kStopWaitMs is handed to reapChild, and kRetryPauseMs is the
// sleep between reads of the log.
constexpr auto kStartWait = std::chrono::seconds(10);
constexpr int kStopWaitMs = 5000;
constexpr int kRetryPauseMs = 20;
// Another test may take a chosen port first; the server then cannot bind it and is started
// again on other ports.
constexpr int kStartAttempts = 3;

}  // namespace

ChatdServer::~ChatdServer()
{
    // A child that is still running is signalled and reaped before the pipe ends are closed.
    if (pid_ > 0)
        stop();
    if (console_ >= 0)
        ::close(console_);
    if (output_ >= 0)
        ::close(output_);
}

bool ChatdServer::start(const std::string& folder, const std::string& configText, const std::vector<std::string>& extra)
{
    for (int attempt = 0; attempt < kStartAttempts; ++attempt) {
        if (launch(folder, configText, extra))
            return true;
        // stop reaps a child that started but never reported listening. The pipe ends are then
        // closed and reset to -1, so neither the next launch nor the destructor closes them again.
        stop();
        for (int* fd : {&console_, &output_})
            if (*fd >= 0) {
                ::close(*fd);
                *fd = -1;
            }
    }
    return false;
}

bool ChatdServer::launch(const std::string& folder, const std::string& configText, const std::vector<std::string>& extra)
{
    // Fresh ports are taken on each attempt, so a retry after a port was lost binds different
    // ones.
    const std::vector<int> ports = tavlo::test::freePorts(kHost, 2);
    port_ = ports[0];
    addressPort_ = ports[1];
    std::vector<std::string> arguments = {TAVLO_CHATD_PATH, "--listen", kHost, "--port", std::to_string(port_),
                                          "--address-port", std::to_string(addressPort_)};
    if (!configText.empty()) {
        std::string path = folder + "/chatd.conf";
        // The temporary stream is flushed and closed at the end of this statement, before the
        // server is spawned and reads the file.
        std::ofstream(path) << configText;
        arguments.insert(arguments.end(), {"--config", path});
    }
    arguments.insert(arguments.end(), extra.begin(), extra.end());

    int toServer[2], fromServer[2];
    // O_CLOEXEC keeps the parent's pipe ends out of the child; the dup2 actions below give the
    // child its stdin and stdout copies, which do not carry the flag.
    if (::pipe2(toServer, O_CLOEXEC) != 0 || ::pipe2(fromServer, O_CLOEXEC) != 0)
        return false;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, toServer[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, fromServer[1], STDOUT_FILENO);
    std::string log = folder + "/chatd.log";
    // stderr is opened for appending, so every retry adds to the same log that waitUntilReady and
    // the fixture's failure message read.
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
    std::vector<char*> argv;
    // argv points into the strings held by arguments, which must stay alive and unchanged until
    // posix_spawn returns.
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    int spawned = ::posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(toServer[0]);
    ::close(fromServer[1]);
    console_ = toServer[1];
    output_ = fromServer[0];
    // On a spawn failure the pipe ends are still stored here, and start closes them.
    if (spawned != 0) {
        pid_ = -1;
        return false;
    }
    return waitUntilReady(log);
}

bool ChatdServer::waitUntilReady(const std::string& log)
{
    // The server logs its listening line once both of its ports are bound by itself.
    auto deadline = std::chrono::steady_clock::now() + kStartWait;
    while (std::chrono::steady_clock::now() < deadline) {
        int status = 0;
        // A child that has already exited, for example because it could not bind a port, ends the
        // wait at once so start can retry.
        if (::waitpid(pid_, &status, WNOHANG) == pid_) {
            pid_ = -1;
            return false;
        }
        std::ifstream in(log);
        // The whole log is read again on each round, because the listening line may arrive at any
        // moment.
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (tavlo::test::chatdListening(text, kHost, port_))
            return true;
        ::poll(nullptr, 0, kRetryPauseMs);
    }
    return false;
}

int ChatdServer::stop()
{
    // With no child running, stop returns -1 without sending a signal, so a second call does
    // nothing.
    if (pid_ <= 0)
        return -1;
    ::kill(pid_, SIGTERM);
    const int status = tavlo::test::reapChild(pid_, kStopWaitMs);
    pid_ = -1;
    return status;
}

std::unique_ptr<RawClient> ChatdServer::connect(const std::string& sourceAddress) const
{
    auto client = std::make_unique<RawClient>();
    return client->connect(kHost, port_, sourceAddress) ? std::move(client) : nullptr;
}

std::unique_ptr<RawClient> ChatdServer::loggedIn(const std::string& nick, const std::string& encodedPassword) const
{
    auto client = connect();
    return client && client->login(nick, encodedPassword) ? std::move(client) : nullptr;
}

void ChatdServer::command(const std::string& line)
{
    std::string text = line + "\n";
    // A short write records a non-fatal failure at this line, and the test carries on.
    if (::write(console_, text.data(), text.size()) != static_cast<ssize_t>(text.size()))
        ADD_FAILURE_AT(__FILE__, __LINE__);
}

std::optional<std::string> ChatdServer::answer()
{
    auto deadline = std::chrono::steady_clock::now() + RawClient::kWait;
    for (;;) {
        // Complete lines already in the buffer are returned before any new read, without their
        // newline.
        std::size_t end = pending_.find('\n');
        if (end != std::string::npos) {
            std::string line = pending_.substr(0, end);
            pending_.erase(0, end + 1);
            return line;
        }
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        pollfd watched{output_, POLLIN, 0};
        // A timeout, a poll error, end of file or a read error each give nullopt; a partial line
        // stays in pending_.
        if (left.count() <= 0 || ::poll(&watched, 1, static_cast<int>(left.count())) <= 0)
            return std::nullopt;
        char chunk[1024];
        ssize_t got = ::read(output_, chunk, sizeof chunk);
        if (got <= 0)
            return std::nullopt;
        pending_.append(chunk, static_cast<std::size_t>(got));
    }
}

std::vector<std::string> ChatdServer::answers()
{
    std::vector<std::string> lines;
    while (auto line = answer()) {
        lines.push_back(*line);
        // Stops after an ok or error line, or when answer times out; any later lines stay buffered
        // for the next call.
        if (line->starts_with("ok") || line->starts_with("error"))
            break;
    }
    return lines;
}

void ChatdServer::closeConsole()
{
    ::close(console_);
    // Setting -1 keeps the destructor and start from closing it again.
    console_ = -1;
}

}  // namespace chatd::test

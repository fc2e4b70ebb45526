#include "CliProcess.h"

#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace tavlo::test {

CliProcess::~CliProcess()
{
    kill();
    if (input_ >= 0)
        ::close(input_);
    if (output_ >= 0)
        ::close(output_);
}

bool CliProcess::start(const std::vector<std::string>& arguments, const std::map<std::string, std::string>& environment,
                       const std::string& errorLog)
{
    // A child that ended early must show as a failed write, not end the test with SIGPIPE.
    ::signal(SIGPIPE, SIG_IGN);
    std::map<std::string, std::string> merged;
    for (char** entry = environ; *entry; ++entry) {
        const char* equals = std::strchr(*entry, '=');
        if (equals)
            merged[std::string(*entry, static_cast<std::size_t>(equals - *entry))] = equals + 1;
    }
    for (const auto& [name, value] : environment)
        merged[name] = value;
    std::vector<std::string> envStrings;
    for (const auto& [name, value] : merged)
        envStrings.push_back(name + "=" + value);
    std::vector<char*> envp;
    for (std::string& entry : envStrings)
        envp.push_back(entry.data());
    envp.push_back(nullptr);
    std::vector<std::string> args = arguments;
    std::vector<char*> argv;
    for (std::string& argument : args)
        argv.push_back(argument.data());
    argv.push_back(nullptr);

    int toChild[2], fromChild[2];
    if (::pipe2(toChild, O_CLOEXEC) != 0 || ::pipe2(fromChild, O_CLOEXEC) != 0)
        return false;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, toChild[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, fromChild[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errorLog.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
    const int spawned = ::posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    ::close(toChild[0]);
    ::close(fromChild[1]);
    input_ = toChild[1];
    output_ = fromChild[0];
    if (spawned != 0)
        pid_ = -1;
    return spawned == 0;
}

void CliProcess::send(const std::string& line)
{
    const std::string text = line + "\n";
    if (input_ < 0 || ::write(input_, text.data(), text.size()) != static_cast<ssize_t>(text.size()))
        seen_.push_back("(test could not write: " + line + ")");
}

void CliProcess::closeInput()
{
    if (input_ >= 0)
        ::close(input_);
    input_ = -1;
}

std::optional<std::string> CliProcess::nextLine(std::chrono::steady_clock::time_point deadline)
{
    for (;;) {
        const std::size_t end = pending_.find('\n');
        if (end != std::string::npos) {
            std::string line = pending_.substr(0, end);
            pending_.erase(0, end + 1);
            seen_.push_back(line);
            return line;
        }
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        pollfd watched{output_, POLLIN, 0};
        if (left.count() <= 0 || ::poll(&watched, 1, static_cast<int>(left.count())) <= 0)
            return std::nullopt;
        char chunk[4096];
        const ssize_t got = ::read(output_, chunk, sizeof chunk);
        if (got <= 0)
            return std::nullopt;
        pending_.append(chunk, static_cast<std::size_t>(got));
    }
}

std::optional<std::string> CliProcess::waitFor(const std::string& text)
{
    const auto deadline = std::chrono::steady_clock::now() + kWait;
    while (std::optional<std::string> line = nextLine(deadline))
        if (line->find(text) != std::string::npos)
            return line;
    return std::nullopt;
}

std::string CliProcess::transcript() const
{
    std::string text;
    for (const std::string& line : seen_)
        text += line + "\n";
    return text;
}

int CliProcess::waitExit()
{
    if (pid_ <= 0)
        return -1;
    const int status = reapChild(pid_, static_cast<int>(std::chrono::milliseconds(kWait).count()));
    pid_ = -1;
    return status;
}

bool CliProcess::running()
{
    if (pid_ <= 0)
        return false;
    if (::waitpid(pid_, nullptr, WNOHANG) != pid_)
        return true;
    pid_ = -1;
    return false;
}

void CliProcess::kill()
{
    if (pid_ <= 0)
        return;
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
    pid_ = -1;
}

}  // namespace tavlo::test

/*
 * Starts child programs with posix_spawnp and waits for them to end. Waiting runs through an
 * EventLoop, so the caller's other work keeps going. A pidfd watched on the loop signals the exit
 * where the system supports it; otherwise the exit is checked every 50 ms. Exit statuses that
 * processRunning() reaps are kept in a shared map, and reap() hands them to a later
 * waitForProcess(). startProcess() clears any kept status for a reused pid.
 */
#include "platform/Process.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <map>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace tavlo {
namespace {

// Without a process descriptor to wait on, the exit is looked for this often.
constexpr Millis kExitCheckStepMs = 50;

// Exit statuses of children that processRunning() reaped, kept for a later waitForProcess().
std::map<pid_t, int>& reapedStatuses()
{
    // Shared by reap(), processRunning() and startProcess(); an entry lives until it is read or
    // its pid is reused.
    static std::map<pid_t, int> statuses;
    return statuses;
}

int exitCodeOf(int status)
{
    if (WIFSIGNALED(status))
        return 128 + WTERMSIG(status);
    return WEXITSTATUS(status);
}

enum class ReapResult { Running, Ended, Failed };

ReapResult reap(pid_t pid, int& status)
{
    auto& reaped = reapedStatuses();
    // A status that processRunning() already collected must come from here, because waitpid on a
    // reaped child fails.
    if (auto it = reaped.find(pid); it != reaped.end()) {
        status = it->second;
        reaped.erase(it);
        return ReapResult::Ended;
    }
    pid_t result;
    // Retried on EINTR; WNOHANG makes waitpid return 0 while the child still runs.
    do
        result = ::waitpid(pid, &status, WNOHANG);
    while (result < 0 && errno == EINTR);
    if (result == pid)
        return ReapResult::Ended;
    return result == 0 ? ReapResult::Running : ReapResult::Failed;
}

int openProcessDescriptor(pid_t pid)
{
#ifdef SYS_pidfd_open
    // Returns -1 when the call fails or the headers do not define it, which switches
    // waitForProcess to periodic checks.
    return static_cast<int>(::syscall(SYS_pidfd_open, pid, 0));
#else
    (void)pid;
    return -1;
#endif
}

class SpawnSettings {
public:
    SpawnSettings()
    {
        ::posix_spawnattr_init(&attributes_);
        ::posix_spawn_file_actions_init(&actions_);
    }
    ~SpawnSettings()
    {
        ::posix_spawnattr_destroy(&attributes_);
        ::posix_spawn_file_actions_destroy(&actions_);
    }
    SpawnSettings(const SpawnSettings&) = delete;
    SpawnSettings& operator=(const SpawnSettings&) = delete;

    // Returns the first nonzero error code; each later step runs only when all earlier ones
    // succeeded.
    int prepare(const std::string& workingDirectory)
    {
        // Own process group; signal mask and dispositions as a fresh program expects them
        // (the client ignores SIGPIPE, the child should not inherit that).
        sigset_t none, defaults;
        sigemptyset(&none);
        sigemptyset(&defaults);
        sigaddset(&defaults, SIGPIPE);
        sigaddset(&defaults, SIGCHLD);
        int error = ::posix_spawnattr_setflags(
            &attributes_, POSIX_SPAWN_SETPGROUP | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
        if (error == 0)
            error = ::posix_spawnattr_setpgroup(&attributes_, 0);
        if (error == 0)
            error = ::posix_spawnattr_setsigmask(&attributes_, &none);
        if (error == 0)
            error = ::posix_spawnattr_setsigdefault(&attributes_, &defaults);
        if (error == 0)
            error = ::posix_spawn_file_actions_addclosefrom_np(&actions_, STDERR_FILENO + 1);
        if (error == 0 && !workingDirectory.empty())
            error = ::posix_spawn_file_actions_addchdir_np(&actions_, workingDirectory.c_str());
        return error;
    }

    const posix_spawnattr_t* attributes() const { return &attributes_; }
    const posix_spawn_file_actions_t* actions() const { return &actions_; }

private:
    posix_spawnattr_t attributes_;
    posix_spawn_file_actions_t actions_;
};

}  // namespace

pid_t startProcess(const std::vector<std::string>& argv, const std::string& workingDirectory)
{
    if (argv.empty() || argv[0].empty()) {
        errno = EINVAL;
        return -1;
    }
    // The pointers point into argv's strings, which live for the whole call; posix_spawnp needs
    // the closing null pointer.
    std::vector<char*> args;
    args.reserve(argv.size() + 1);
    for (const std::string& arg : argv)
        args.push_back(const_cast<char*>(arg.c_str()));
    args.push_back(nullptr);

    SpawnSettings settings;
    int error = settings.prepare(workingDirectory);
    pid_t pid = -1;
    if (error == 0)
        error = ::posix_spawnp(&pid, args[0], settings.actions(), settings.attributes(), args.data(), environ);
    // posix_spawn functions return an error number instead of setting errno, so it is copied into
    // errno here.
    if (error != 0) {
        errno = error;
        return -1;
    }
    // A status kept for an earlier process of the same number is not this one's.
    reapedStatuses().erase(pid);
    return pid;
}

std::vector<std::string> splitCommandLine(const std::string& commandLine)
{
    std::vector<std::string> words;
    std::string word;
    bool inWord = false;
    bool quoted = false;
    // A quote toggles quoting and is dropped: a "b c"d gives the words "a" and "b cd", and ""
    // alone gives one empty word.
    for (char c : commandLine) {
        if (c == '"') {
            quoted = !quoted;
            inWord = true;
        } else if (!quoted && (c == ' ' || c == '\t')) {
            if (inWord)
                words.push_back(word);
            word.clear();
            inWord = false;
        } else {
            word += c;
            inWord = true;
        }
    }
    if (inWord)
        words.push_back(word);
    return words;
}

WaitResult waitForProcess(pid_t pid, EventLoop& loop, Millis timeoutMs, int& exitCode)
{
    if (pid <= 0)
        return WaitResult::Failed;
    int status = 0;
    ReapResult state = reap(pid, status);

    // A pidfd is opened only while the child runs; an ended or failed reap skips the wait loop.
    const int pidfd = state == ReapResult::Running ? openProcessDescriptor(pid) : -1;
    bool exitSeen = false;
    if (pidfd >= 0)
        loop.watch(pidfd, IoRead, [&loop, &exitSeen](int fd, unsigned) {
            loop.unwatch(fd);
            exitSeen = true;
        });

    const Millis deadline = timeoutMs < 0 ? -1 : steadyNow() + timeoutMs;
    while (state == ReapResult::Running) {
        // Without a pidfd the wait goes in 50 ms steps: a 120 ms timeout waits 50, 50 and then 20.
        // With a pidfd it waits until readiness or the deadline.
        Millis wait = pidfd >= 0 ? -1 : kExitCheckStepMs;
        if (deadline >= 0) {
            const Millis remaining = deadline - steadyNow();
            if (remaining <= 0)
                break;
            wait = wait < 0 ? remaining : std::min(wait, remaining);
        }
        loop.pumpUntil([&exitSeen] { return exitSeen; }, wait);
        // The pidfd only signals that the child ended; its status still comes from waitpid.
        state = reap(pid, status);
    }

    if (pidfd >= 0) {
        // Removes the watch when the loop ended by timeout before the callback could remove it.
        loop.unwatch(pidfd);
        ::close(pidfd);
    }
    if (state == ReapResult::Running)
        return WaitResult::TimedOut;
    if (state == ReapResult::Failed)
        return WaitResult::Failed;
    exitCode = exitCodeOf(status);
    return WaitResult::Exited;
}

bool processRunning(pid_t pid)
{
    if (pid <= 0)
        return false;
    // A status kept here means the child was already reaped, so it no longer runs.
    if (reapedStatuses().count(pid) != 0)
        return false;
    int status = 0;
    pid_t result;
    do
        result = ::waitpid(pid, &status, WNOHANG);
    while (result < 0 && errno == EINTR);
    if (result == pid) {
        // Kept so a later waitForProcess() can still report the exit code.
        reapedStatuses()[pid] = status;
        return false;
    }
    if (result == 0)
        return true;
    // Not a child of ours: it runs while it can be signalled.
    return ::kill(pid, 0) == 0 || errno == EPERM;
}

}  // namespace tavlo

/*
 * Spawns the account program with posix_spawn, in the test's environment without display
 * variables. start puts its answers on a pipe as standard input and sends standard output and
 * error to files. startOnTerminal puts all three on a terminal in a new session. finish reaps with
 * a bounded wait, and the destructor kills and reaps a child that was never finished. pid_ is -1
 * whenever no child is held.
 */
#include "RegisterRun.h"

#include "support/ChildProcess.h"

#include <csignal>
#include <string_view>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace tavlo::test {
namespace {

constexpr int kExitWaitMs = 20000;

// The test's environment without a display: with one, the program would ask in a window that
// nobody answers instead of reading the answers given.
std::vector<std::string> environmentWithoutDisplay()
{
    std::vector<std::string> entries;
    // Each entry is copied, so the list does not depend on environ staying unchanged.
    for (char** entry = environ; *entry; ++entry) {
        const std::string_view text(*entry);
        if (!text.starts_with("DISPLAY=") && !text.starts_with("WAYLAND_DISPLAY="))
            entries.emplace_back(text);
    }
    return entries;
}

// The pointers aim into the strings themselves, so `texts` must stay alive and unresized until the
// spawn is done; the trailing null ends the argv or envp array.
std::vector<char*> pointersTo(std::vector<std::string>& texts)
{
    std::vector<char*> pointers;
    for (std::string& text : texts)
        pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

}  // namespace

RegisterRun::~RegisterRun()
{
    // Waiting after SIGKILL keeps the killed child from lingering as a zombie.
    if (pid_ > 0) {
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
    }
}

bool RegisterRun::spawn(const std::vector<std::string>& arguments, const posix_spawn_file_actions_t& actions,
                        const posix_spawnattr_t* attributes)
{
    std::vector<std::string> argv = {TAVLO_REGISTER_PATH};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    std::vector<char*> pointers = pointersTo(argv);
    std::vector<std::string> environment = environmentWithoutDisplay();
    std::vector<char*> environmentPointers = pointersTo(environment);
    // posix_spawn does no PATH search, so pointers[0] must be a full path. On failure pid_ is
    // reset, because its value is then not to be relied on.
    if (::posix_spawn(&pid_, pointers[0], &actions, attributes, pointers.data(), environmentPointers.data()) == 0)
        return true;
    pid_ = -1;
    return false;
}

bool RegisterRun::start(const std::string& folder, const std::vector<std::string>& arguments,
                        const std::string& answers)
{
    outputPath_ = folder + "/register.out";
    errorPath_ = folder + "/register.err";
    int input[2];
    // O_CLOEXEC keeps the pipe's own ends out of the child; only the dup2 copy on standard input
    // survives the exec.
    if (::pipe2(input, O_CLOEXEC) != 0)
        return false;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, input[0], STDIN_FILENO);
    // Truncated on each start, so the files hold only this run's output.
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outputPath_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errorPath_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const bool spawned = spawn(arguments, actions, nullptr);
    posix_spawn_file_actions_destroy(&actions);
    ::close(input[0]);
    // The answers are a few bytes: the pipe takes them whether or not the program reads them.
    const bool written = spawned && ::write(input[1], answers.data(), answers.size()) ==
                                        static_cast<ssize_t>(answers.size());
    ::close(input[1]);
    // Closing the write end gives the program end of input after the answers; for example,
    // "Anna\n" alone leads to "No password was given.". A failed write returns false with the
    // child still running, and the destructor kills it then.
    return written;
}

bool RegisterRun::startOnTerminal(const std::string& terminalPath, const std::vector<std::string>& arguments)
{
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // File actions run in order: the terminal is opened as fd 0 first, then copied onto 1 and 2.
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, terminalPath.c_str(), O_RDWR, 0);
    posix_spawn_file_actions_adddup2(&actions, STDIN_FILENO, STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, STDIN_FILENO, STDERR_FILENO);
    // A session of its own, so the terminal does not reach the test's process group.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID);
    const bool spawned = spawn(arguments, actions, &attributes);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    return spawned;
}

int RegisterRun::finish()
{
    // No child: -1, the same value as a killed one.
    if (pid_ <= 0)
        return -1;
    const int status = reapChild(pid_, kExitWaitMs);
    // Cleared so the destructor does not signal a pid that has already been reaped.
    pid_ = -1;
    return status;
}

}  // namespace tavlo::test

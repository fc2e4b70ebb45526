#include "RegisterRun.h"

#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace tavlo::test {
namespace {

constexpr int kExitWaitMs = 20000;

}  // namespace

RegisterRun::~RegisterRun()
{
    if (pid_ > 0) {
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
    }
}

bool RegisterRun::start(const std::string& folder, const std::vector<std::string>& arguments,
                        const std::string& answers)
{
    outputPath_ = folder + "/register.out";
    errorPath_ = folder + "/register.err";
    std::vector<std::string> argv = {TAVLO_REGISTER_PATH};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    std::vector<char*> pointers;
    for (std::string& argument : argv)
        pointers.push_back(argument.data());
    pointers.push_back(nullptr);

    int input[2];
    if (::pipe2(input, O_CLOEXEC) != 0)
        return false;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, input[0], STDIN_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outputPath_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errorPath_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int spawned = ::posix_spawn(&pid_, pointers[0], &actions, nullptr, pointers.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(input[0]);
    if (spawned != 0) {
        pid_ = -1;
        ::close(input[1]);
        return false;
    }
    // The answers are a few bytes: the pipe takes them whether or not the program reads them.
    const bool written = ::write(input[1], answers.data(), answers.size()) == static_cast<ssize_t>(answers.size());
    ::close(input[1]);
    return written;
}

int RegisterRun::finish()
{
    if (pid_ <= 0)
        return -1;
    const int pidfd = static_cast<int>(::syscall(SYS_pidfd_open, pid_, 0));
    pollfd watched{pidfd, POLLIN, 0};
    const bool ended = pidfd >= 0 && ::poll(&watched, 1, kExitWaitMs) == 1;
    if (pidfd >= 0)
        ::close(pidfd);
    if (!ended)
        ::kill(pid_, SIGKILL);
    int status = 0;
    ::waitpid(pid_, &status, 0);
    pid_ = -1;
    return ended && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace tavlo::test

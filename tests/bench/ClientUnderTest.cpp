/*
 * Launches the client as a child process with its own folder, registry file and environment, feeds
 * it lines through a pipe on its standard input, and reaps it. start must be called before type
 * and finish. finish closes the pipe, which tells the run to end, then waits a bounded time before
 * killing the child. The destructor kills and reaps a child that was never finished.
 */
#include "ClientUnderTest.h"

#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <vector>

extern char** environ;

namespace tavlo::bench {
namespace {

constexpr int kExitWaitMs = 20000;

void writeRegistry(const ClientSetup& setup, const std::string& path)
{
    std::ofstream(path) << "Windows Registry Editor Version 5.00\n\n"
                           "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Quorvane\\Tavlo]\n"
                           "\"Name\"=\"Tavlo\"\n\"SKU\"=dword:000003f8\n\"Version\"=dword:0003012c\n"
                           "\"InstallPath\"=\"" << setup.folder << "\"\n\n"
                           "[HKEY_CLASSES_ROOT\\Tavlo\\Nick1\\Nick]\n@=\"" << setup.nickname << "\"\n";
}

// Copies the current environment into a sorted map, dropping entries without '=', then applies the
// overrides, so each name appears once.
std::vector<std::string> environment(const std::map<std::string, std::string>& changes)
{
    std::map<std::string, std::string> merged;
    for (char** entry = environ; *entry; ++entry)
        if (const char* equals = std::strchr(*entry, '='))
            merged[std::string(*entry, static_cast<std::size_t>(equals - *entry))] = equals + 1;
    for (const auto& [name, value] : changes)
        merged[name] = value;
    std::vector<std::string> entries;
    for (const auto& [name, value] : merged)
        entries.push_back(name + "=" + value);
    return entries;
}

// The pointers refer into texts, which must outlive the returned array; the null entry ends the
// list.
std::vector<char*> pointers(std::vector<std::string>& texts)
{
    std::vector<char*> result;
    for (std::string& text : texts)
        result.push_back(text.data());
    result.push_back(nullptr);
    return result;
}

}  // namespace

ClientUnderTest::~ClientUnderTest()
{
    if (pid_ > 0) {
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
    }
    if (input_ >= 0)
        ::close(input_);
}

bool ClientUnderTest::start(const ClientSetup& setup)
{
    std::filesystem::create_directories(setup.folder + "/run");
    const std::string registry = setup.folder + "/registry.reg";
    writeRegistry(setup, registry);
    std::vector<std::string> arguments = {setup.program, "--registry", registry, "--server", setup.server,
                                          "--nick", setup.nickname, "--password", "secret", "--no-wait"};
    std::vector<std::string> env = environment({{"HOME", setup.folder},
                                                {"XDG_RUNTIME_DIR", setup.folder + "/run"},
                                                {"XDG_CONFIG_HOME", setup.folder},
                                                {"TAVLO_REGISTRY", registry}});
    int toChild[2];
    // Both ends are close-on-exec. The dup2 onto standard input clears that flag on the child's
    // copy, so the child holds no write end and sees the end of input once the parent closes its
    // own.
    if (::pipe2(toChild, O_CLOEXEC) != 0)
        return false;
    const std::string errorLog = setup.folder + "/stderr.log";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, toChild[0], STDIN_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, setup.outputPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errorLog.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // posix_spawn does not search PATH, so program must be a path. The temporary pointer arrays
    // live until the end of this statement, which covers the call.
    const int spawned = ::posix_spawn(&pid_, arguments[0].c_str(), &actions, nullptr, pointers(arguments).data(),
                                      pointers(env).data());
    posix_spawn_file_actions_destroy(&actions);
    ::close(toChild[0]);
    input_ = toChild[1];
    if (spawned != 0)
        pid_ = -1;
    return spawned == 0;
}

bool ClientUnderTest::type(const std::string& line)
{
    const std::string text = line + "\n";
    // The write end is blocking, so this waits while the child is not reading and the pipe is
    // full.
    return input_ >= 0 && ::write(input_, text.data(), text.size()) == static_cast<ssize_t>(text.size());
}

int ClientUnderTest::finish()
{
    if (input_ >= 0)
        ::close(input_);
    input_ = -1;
    if (pid_ <= 0)
        return -1;
    // A process descriptor becomes readable when the child exits, which lets poll wait for the
    // exit with a 20-second timeout.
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
    // A killed or signalled child gives -1.
    return ended && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace tavlo::bench

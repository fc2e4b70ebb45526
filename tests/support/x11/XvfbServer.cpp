/*
 * Starts a private Xvfb server and learns its display number through a pipe. The server's
 * -displayfd option writes the number to the pipe's write end, passed as descriptor 3. start()
 * reads it with a bounded poll. The destructor sends SIGTERM and reaps the process whenever a
 * spawn succeeded, even if no display number was read.
 */
#include "x11/XvfbServer.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace tavlo::test {
namespace {

constexpr const char* kXvfb = "/usr/bin/Xvfb";
constexpr int kReadyTimeoutMs = 20000;

}  // namespace

bool XvfbServer::available()
{
    return ::access(kXvfb, X_OK) == 0;
}

bool XvfbServer::start()
{
    int fds[2];
    // Both ends are close-on-exec, so the child keeps only the copy that dup2 places on descriptor
    // 3, which does not inherit the flag.
    if (::pipe2(fds, O_CLOEXEC) != 0)
        return false;
    // The server writes its display number to this descriptor once it accepts clients.
    constexpr int kChildFd = 3;
    posix_spawn_file_actions_t actions;
    ::posix_spawn_file_actions_init(&actions);
    ::posix_spawn_file_actions_adddup2(&actions, fds[1], kChildFd);
    ::posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    // "-nolisten tcp" keeps the server local, and screen 0 is a small 320x240 screen at depth 24.
    char* argv[] = {const_cast<char*>(kXvfb), const_cast<char*>("-displayfd"), const_cast<char*>("3"),
                    const_cast<char*>("-nolisten"), const_cast<char*>("tcp"), const_cast<char*>("-screen"),
                    const_cast<char*>("0"), const_cast<char*>("320x240x24"), nullptr};
    const int spawned = ::posix_spawn(&pid_, kXvfb, &actions, nullptr, argv, environ);
    ::posix_spawn_file_actions_destroy(&actions);
    ::close(fds[1]);
    if (spawned != 0) {
        pid_ = -1;
        ::close(fds[0]);
        return false;
    }
    std::string number;
    pollfd ready{fds[0], POLLIN, 0};
    // Each poll waits up to kReadyTimeoutMs anew, so several partial reads can take longer than
    // one timeout in total.
    while (::poll(&ready, 1, kReadyTimeoutMs) > 0) {
        char buffer[16];
        const ssize_t count = ::read(fds[0], buffer, sizeof buffer);
        if (count <= 0)
            break;
        number.append(buffer, static_cast<std::size_t>(count));
        // The number ends at the first newline.
        if (number.find('\n') != std::string::npos)
            break;
    }
    ::close(fds[0]);
    // Trailing newlines and spaces are stripped, so "1\n" becomes the display name ":1".
    while (!number.empty() && (number.back() == '\n' || number.back() == ' '))
        number.pop_back();
    // pid_ stays set here, so the destructor still stops a server that reported nothing.
    if (number.empty())
        return false;
    display_ = ":" + number;
    return true;
}

XvfbServer::~XvfbServer()
{
    if (pid_ <= 0)
        return;
    ::kill(pid_, SIGTERM);
    int status = 0;
    // waitpid is retried when a signal interrupts it, so the server is always reaped.
    while (::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
    }
}

}  // namespace tavlo::test

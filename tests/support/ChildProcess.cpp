/*
 * Process and network helpers for tests that start servers as child processes. reapChild waits for
 * a child's end through a pidfd with a time limit, then kills and reaps it. freePorts asks the
 * kernel for ephemeral ports. chatdListening confirms from the server's log that it bound the
 * chosen port.
 */
#include "support/ChildProcess.h"

#include <arpa/inet.h>
#include <csignal>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

namespace tavlo::test {

int reapChild(pid_t pid, int timeoutMs)
{
    // If pidfd_open fails it returns -1, `ended` stays false, and the child is killed, not waited
    // on.
    const int pidfd = static_cast<int>(::syscall(SYS_pidfd_open, pid, 0));
    pollfd watched{pidfd, POLLIN, 0};
    const bool ended = pidfd >= 0 && ::poll(&watched, 1, timeoutMs) == 1;
    if (pidfd >= 0)
        ::close(pidfd);
    if (!ended)
        ::kill(pid, SIGKILL);
    int status = 0;
    ::waitpid(pid, &status, 0);
    // A child that had to be killed gives -1, even when it ended just after the poll timed out.
    return ended && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::vector<int> freePorts(const std::string& host, std::size_t count)
{
    // Every socket stays bound until all are chosen, so the ports differ from each other.
    std::vector<int> sockets;
    std::vector<int> ports;
    for (std::size_t i = 0; i < count; ++i) {
        const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in where{};
        where.sin_family = AF_INET;
        ::inet_pton(AF_INET, host.c_str(), &where.sin_addr);
        socklen_t length = sizeof where;
        int port = 0;
        // sin_port is left 0, so bind picks an ephemeral port, and getsockname reads back which
        // one.
        if (::bind(fd, reinterpret_cast<sockaddr*>(&where), sizeof where) == 0 &&
            ::getsockname(fd, reinterpret_cast<sockaddr*>(&where), &length) == 0)
            port = ntohs(where.sin_port);
        sockets.push_back(fd);
        ports.push_back(port);
    }
    for (int fd : sockets)
        ::close(fd);
    return ports;
}

bool chatdListening(const std::string& logText, const std::string& host, int port)
{
    // The trailing comma stops port 80 from matching a log line for port 8080.
    return logText.find("listening on " + host + ":" + std::to_string(port) + ",") != std::string::npos;
}

}  // namespace tavlo::test

/*
 * Opens the IPv4 listening socket and accepts clients from it, both as non-blocking, close-on-exec
 * descriptors that a poll loop can drive. Failures return -1, and only opening the listener also
 * fills in a message.
 */
#include "SocketUtil.h"

#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace chatd {
namespace {

constexpr int kBacklog = 64;

}  // namespace

int openListener(const std::string& address, int port, std::string& error)
{
    sockaddr_in where{};
    where.sin_family = AF_INET;
    where.sin_port = htons(static_cast<std::uint16_t>(port));
    if (::inet_pton(AF_INET, address.c_str(), &where.sin_addr) != 1) {
        error = "not an IPv4 address: " + address;
        return -1;
    }
    int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        error = std::string("socket: ") + std::strerror(errno);
        return -1;
    }
    // SO_REUSEADDR lets a restarted server bind the port again while old connections still linger
    // in TIME_WAIT.
    int yes = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    // A failure in either step closes the descriptor; the message is built before close, so errno
    // still names the failing call.
    if (::bind(fd, reinterpret_cast<sockaddr*>(&where), sizeof where) != 0 || ::listen(fd, kBacklog) != 0) {
        error = "cannot listen on " + address + ":" + std::to_string(port) + ": " + std::strerror(errno);
        ::close(fd);
        return -1;
    }
    return fd;
}

int acceptClient(int listener, std::uint32_t& address, std::string& addressText)
{
    sockaddr_in peer{};
    socklen_t length = sizeof peer;
    // Gives -1 both when nothing is pending (the listener is non-blocking) and on a real error;
    // errno tells the two apart.
    int fd = ::accept4(listener, reinterpret_cast<sockaddr*>(&peer), &length, SOCK_NONBLOCK | SOCK_CLOEXEC);
    if (fd < 0)
        return -1;
    address = peer.sin_addr.s_addr;
    char text[INET_ADDRSTRLEN] = {};
    ::inet_ntop(AF_INET, &peer.sin_addr, text, sizeof text);
    addressText = text;
    return fd;
}

}  // namespace chatd

/*
 * Maps service names to files in the per-user link folder and opens Unix stream sockets on them.
 * Names are checked before any path is built, so serviceSocketPath and serviceLockPath return ""
 * for a bad name or a missing runtime folder, and socketAddress then refuses. dialService connects
 * and listenOnService binds, both with non-blocking, close-on-exec sockets.
 */
#include "platform/LinkEndpoint.h"

#include "platform/Paths.h"

#include <cerrno>
#include <cstring>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace tavlo {
namespace {

constexpr std::size_t kMaxServiceNameBytes = 64;
constexpr int kListenBacklog = 16;

bool socketAddress(const std::string& name, sockaddr_un& address)
{
    const std::string path = serviceSocketPath(name);
    // The path and its terminating NUL must both fit in sun_path, hence >=. A longer path is
    // refused rather than cut.
    if (path.empty() || path.size() >= sizeof address.sun_path)
        return false;
    address = {};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    return true;
}

int localSocket()
{
    return ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
}

}  // namespace

std::string linkDirectory()
{
    const std::string runtime = runtimeDirectory();
    return runtime.empty() ? "" : joinPath(runtime, "tavlo");
}

bool ensureLinkDirectory()
{
    const std::string folder = linkDirectory();
    if (folder.empty())
        return false;
    // An existing folder passes here and is checked below.
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST)
        return false;
    struct stat info {};
    // lstat does not follow a symlink put in the folder's place, so such a link fails the S_ISDIR
    // test. A folder owned by another user is refused.
    if (::lstat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != ::getuid())
        return false;
    // Our own folder left open by hand is closed again rather than given up.
    return (info.st_mode & 077) == 0 || ::chmod(folder.c_str(), 0700) == 0;
}

bool isValidServiceName(const std::string& name)
{
    if (!isPlainFileName(name) || name.size() > kMaxServiceNameBytes)
        return false;
    for (const char c : name)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f)
            return false;
    return true;
}

std::string serviceSocketPath(const std::string& name)
{
    const std::string folder = linkDirectory();
    return folder.empty() || !isValidServiceName(name) ? "" : joinPath(folder, name + ".sock");
}

std::string serviceLockPath(const std::string& name)
{
    const std::string folder = linkDirectory();
    return folder.empty() || !isValidServiceName(name) ? "" : joinPath(folder, name + ".lock");
}

DialResult dialService(const std::string& name, int& fdOut)
{
    sockaddr_un address;
    if (!socketAddress(name, address))
        return DialResult::Failed;
    const int fd = localSocket();
    if (fd < 0)
        return DialResult::Failed;
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) {
        fdOut = fd;
        return DialResult::Connected;
    }
    const int err = errno;
    ::close(fd);
    // ENOENT means no socket file and ECONNREFUSED means a file with no listener; both read as
    // NoService. Every other error is Failed.
    return err == ENOENT || err == ECONNREFUSED ? DialResult::NoService : DialResult::Failed;
}

int listenOnService(const std::string& name)
{
    sockaddr_un address;
    if (!socketAddress(name, address))
        return -1;
    // A leftover socket file would make bind fail, so it is removed first. No file at all is fine.
    if (::unlink(address.sun_path) != 0 && errno != ENOENT)
        return -1;
    const int fd = localSocket();
    if (fd < 0)
        return -1;
    if (::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0
        || ::listen(fd, kListenBacklog) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

}  // namespace tavlo

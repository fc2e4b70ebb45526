#include "LogFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tavlo::setup {

bool readLogFile(const std::string& path, std::string& text, std::string& error)
{
    // Non-blocking, so that a FIFO put where the log belongs cannot stall the open.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
        error = std::strerror(errno);
        return false;
    }
    struct stat info {};
    bool complete = false;
    if (::fstat(fd, &info) != 0) {
        error = std::strerror(errno);
    } else if (!S_ISREG(info.st_mode)) {
        error = "not a regular file";
    } else {
        // The file may grow while it is read, so the limit holds for what is read, not the size.
        text.clear();
        char buffer[65536];
        for (;;) {
            const ssize_t count = ::read(fd, buffer, sizeof buffer);
            if (count < 0 && errno == EINTR)
                continue;
            if (count < 0) {
                error = std::strerror(errno);
                break;
            }
            if (count == 0) {
                complete = true;
                break;
            }
            if (text.size() + static_cast<std::size_t>(count) > kMaxLogBytes) {
                error = "too large to be an installation log";
                break;
            }
            text.append(buffer, static_cast<std::size_t>(count));
        }
    }
    ::close(fd);
    return complete;
}

}  // namespace tavlo::setup

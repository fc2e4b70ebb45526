/*
 * Lists the plain files of a folder and reads the start of a file. Errors are returned as an empty
 * result or false rather than thrown.
 */
#include "platform/FolderFiles.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tavlo {

std::vector<std::string> plainFilesIn(const std::string& folder)
{
    std::vector<std::string> names;
    std::error_code error;
    // The error_code increment stops the listing at the first error instead of throwing; names
    // collected so far are kept.
    for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        std::error_code typeError;
        // A broken link or a failed type check counts as not a plain file.
        if (entry->is_regular_file(typeError))
            names.push_back(entry->path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

bool readFileStart(const std::string& path, std::size_t limit, std::string& out)
{
    out.clear();
    // O_NONBLOCK keeps the open of a FIFO from waiting for a writer; fstat then rejects it.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat status {};
    bool ok = ::fstat(fd, &status) == 0 && S_ISREG(status.st_mode);
    // The buffer is sized to the limit up front and cut back to the bytes read; on failure it is
    // left empty.
    out.resize(ok ? limit : 0);
    std::size_t length = 0;
    while (ok && length < limit) {
        const ssize_t got = ::read(fd, out.data() + length, limit - length);
        if (got > 0)
            length += static_cast<std::size_t>(got);
        else if (got == 0)
            break;
        else if (errno != EINTR)
            ok = false;
    }
    ::close(fd);
    out.resize(ok ? length : 0);
    return ok;
}

}  // namespace tavlo

/*
 * Replaces a file's whole content in one step. Old temporaries are removed, and a unique one is
 * made by mkostemp next to the target. It gets the target's permissions or the new mode, is
 * written fully and fsynced, and is renamed over the target. The folder is then synced so the
 * rename itself is on disk. Any failure unlinks the temporary and leaves the target as it was.
 */
#include "platform/FileReplacement.h"

#include "platform/Paths.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tavlo {
namespace {

constexpr const char* kTempInfix = ".tmp-";

std::string folderOf(const std::string& file)
{
    const std::string folder = directoryOf(file);
    // A bare file name lives in the current folder.
    return folder.empty() ? "." : folder;
}

bool writeWholeFile(int fd, const std::string& text)
{
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t put = ::write(fd, text.data() + done, text.size() - done);
        if (put < 0) {
            // A write interrupted by a signal is retried; a partial write goes on from `done`.
            if (errno == EINTR)
                continue;
            return false;
        }
        done += static_cast<std::size_t>(put);
    }
    return true;
}

void removeStaleTemporaries(const std::string& file)
{
    const std::string prefix = fileNameOf(file) + kTempInfix;
    std::error_code error;
    // The error_code form means an unreadable folder just leaves nothing removed.
    for (const auto& entry : std::filesystem::directory_iterator(folderOf(file), error)) {
        if (entry.path().filename().string().starts_with(prefix)) {
            std::error_code ignored;
            std::filesystem::remove(entry.path(), ignored);
        }
    }
}

void syncFolder(const std::string& file)
{
    const int fd = ::open(folderOf(file).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

}  // namespace

bool replaceFile(const std::string& path, const std::string& text, mode_t newFileMode)
{
    removeStaleTemporaries(path);
    std::string temporary = path + kTempInfix + "XXXXXX";
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat original {};
    // Only a regular file's mode is copied; the 07777 mask keeps the permission bits and drops the
    // file type.
    const bool replacing = ::stat(path.c_str(), &original) == 0 && S_ISREG(original.st_mode);
    ::fchmod(fd, replacing ? original.st_mode & 07777 : newFileMode);
    const bool written = writeWholeFile(fd, text) && ::fsync(fd) == 0;
    const bool closed = ::close(fd) == 0;
    // A failed close also counts as a failed write, so the rename happens only after a fully
    // flushed close.
    if (!written || !closed || ::rename(temporary.c_str(), path.c_str()) != 0) {
        ::unlink(temporary.c_str());
        return false;
    }
    // The folder sync result is ignored because the rename has already taken effect.
    syncFolder(path);
    return true;
}

}  // namespace tavlo

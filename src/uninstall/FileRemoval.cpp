/*
 * Deletes files, removes emptied folders and tells real folders from links for the uninstaller,
 * using std::filesystem and POSIX calls.
 */
#include "uninstall/FileRemoval.h"

#include <filesystem>
#include <unistd.h>

namespace tavlo {

void deleteFilesIn(const std::string& folder)
{
    std::error_code error;
    std::filesystem::directory_iterator entries(folder, error);
    if (error)
        return;
    for (const auto& entry : entries) {
        std::error_code statusError;
        // symlink_status does not follow links, so a link to a folder is unlinked like a file. An
        // entry whose status cannot be read is skipped.
        if (entry.symlink_status(statusError).type() == std::filesystem::file_type::directory || statusError)
            continue;
        ::unlink(entry.path().c_str());
    }
}

bool removeEmptyFolder(const std::string& folder)
{
    return ::rmdir(folder.c_str()) == 0;
}

bool isRealFolder(const std::string& path)
{
    std::error_code error;
    return std::filesystem::symlink_status(path, error).type() == std::filesystem::file_type::directory;
}

}  // namespace tavlo

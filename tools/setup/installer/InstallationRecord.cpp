#include "InstallationRecord.h"

#include "Product.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <set>
#include <unistd.h>

namespace tavlo::setup {
namespace {

bool inside(const std::string& path, const std::string& folder)
{
    return path.size() > folder.size() + 1 && path.compare(0, folder.size(), folder) == 0 &&
           path[folder.size()] == '/';
}

}  // namespace

bool describeInstallation(const std::string& installationFolder, const std::vector<std::string>& installedFiles,
                          const std::string& menuFolder, const std::vector<std::string>& menuFiles,
                          SetupLog& log, std::string& error)
{
    log = SetupLog{};
    log.product = kProductName;
    log.menuFolder = menuFolder;
    std::set<std::string> folders;
    for (const std::string& file : installedFiles) {
        if (!inside(file, installationFolder)) {
            error = "installed file outside the installation folder: " + file;
            return false;
        }
        for (std::size_t slash = file.rfind('/'); slash > installationFolder.size(); slash = file.rfind('/', slash - 1))
            folders.insert(file.substr(0, slash));
        log.files.push_back(file);
    }
    log.files.insert(log.files.end(), menuFiles.begin(), menuFiles.end());
    log.folders.assign(folders.begin(), folders.end());
    log.folders.push_back(menuFolder);
    return true;
}

bool writeFileAtomically(const std::string& path, const std::string& text, std::string& error)
{
    const std::string temporary = path + ".new";
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    bool written = fd >= 0;
    for (std::size_t done = 0; written && done < text.size();) {
        const ssize_t count = ::write(fd, text.data() + done, text.size() - done);
        if (count < 0 && errno == EINTR)
            continue;
        written = count > 0;
        if (written)
            done += static_cast<std::size_t>(count);
    }
    written = written && ::fsync(fd) == 0;
    const int savedErrno = errno;
    if (fd >= 0)
        ::close(fd);
    if (written && ::rename(temporary.c_str(), path.c_str()) == 0)
        return true;
    error = "cannot write \"" + path + "\": " + std::strerror(written ? errno : savedErrno);
    ::unlink(temporary.c_str());
    return false;
}

}  // namespace tavlo::setup

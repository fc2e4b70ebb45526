#include "Removal.h"

#include "PathRules.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace tavlo::setup {
namespace {

constexpr const char* kNotNormalized = "not an absolute, normalized path";
constexpr const char* kOutside = "outside the installation folder and the menu folder";
constexpr const char* kUnsafeMenu = "the menu folder is not a safe place to remove from";
constexpr const char* kThroughLink = "a link leads it out of its folder";
constexpr const char* kIsFolder = "a folder, listed as a file";
constexpr const char* kNotAFile = "not a regular file or link";
constexpr const char* kNotEmpty = "the folder is not empty";
constexpr const char* kNotAFolder = "not a folder";

std::optional<std::string> realPath(const std::string& path, int& error)
{
    char* resolved = ::realpath(path.c_str(), nullptr);
    if (!resolved) {
        error = errno;
        return std::nullopt;
    }
    std::string result = resolved;
    std::free(resolved);
    return result;
}

std::string childPath(const std::string& folder, const std::string& name)
{
    return (folder == "/" ? std::string() : folder) + "/" + name;
}

// A folder entries may lie in. Its real path is empty when it cannot be resolved; then nothing
// below it can be shown to stay inside.
struct Root {
    std::string lexical;
    std::string real;
    bool holdsItself = false;  // whether the folder itself may be removed

    bool holds(const std::string& path, const std::string& folder) const
    {
        return holdsItself ? isInsideOrEqual(path, folder) : isInside(path, folder);
    }
};

class Remover {
public:
    Remover(const SetupLog& log, const std::string& logPath, const std::string& home);

    void removeFile(const std::string& entry);
    void removeFolder(const std::string& entry);

    RemovalResult result;

private:
    // The real path to act on, or nothing when there is nothing to do: the entry is refused
    // (recorded as a failure), already gone, or the log itself.
    std::optional<std::string> resolve(const std::string& entry);
    void fail(const std::string& entry, std::string reason) { result.failures.push_back({entry, std::move(reason)}); }

    std::vector<Root> roots_;
    std::string unsafeMenu_;
    std::string realLog_;
};

Remover::Remover(const SetupLog& log, const std::string& logPath, const std::string& home)
{
    const PathParts logParts = splitPath(logPath);
    const std::string logFolder = logParts.parent.empty() ? "." : logParts.parent;
    int error = 0;
    const std::string realInstall = realPath(logFolder, error).value_or("");
    // The log may name its paths through a link to the installation folder as well as by its
    // real path; either way the real paths are checked before anything is removed. A log lying
    // in "/" would make the whole system the installation folder: nothing of it is removed.
    if (realInstall != "/") {
        if (isNormalizedAbsolute(logFolder) && logFolder != "/")
            roots_.push_back({logFolder, realInstall, false});
        if (!realInstall.empty() && realInstall != logFolder)
            roots_.push_back({realInstall, realInstall, false});
    }
    if (!realInstall.empty())
        realLog_ = childPath(realInstall, logParts.name);

    if (log.menuFolder.empty())
        return;
    const std::string tidyHome = tidyPath(home);
    const std::string realHome = home.empty() ? std::string() : realPath(home, error).value_or("");
    const std::string realMenu = realPath(log.menuFolder, error).value_or("");
    const bool safe = isSafeMenuFolder(log.menuFolder, tidyHome) && isSafeMenuFolder(log.menuFolder, realHome) &&
                      (realMenu.empty() || (isSafeMenuFolder(realMenu, tidyHome) && isSafeMenuFolder(realMenu, realHome)));
    if (safe)
        roots_.push_back({log.menuFolder, realMenu, true});
    else
        unsafeMenu_ = log.menuFolder;
}

std::optional<std::string> Remover::resolve(const std::string& entry)
{
    if (!isNormalizedAbsolute(entry)) {
        fail(entry, kNotNormalized);
        return std::nullopt;
    }
    const auto root = std::find_if(roots_.begin(), roots_.end(),
                                   [&](const Root& candidate) { return candidate.holds(entry, candidate.lexical); });
    if (root == roots_.end()) {
        fail(entry, !unsafeMenu_.empty() && isInsideOrEqual(entry, unsafeMenu_) ? kUnsafeMenu : kOutside);
        return std::nullopt;
    }
    const PathParts parts = splitPath(entry);
    int error = 0;
    const std::optional<std::string> realParent = realPath(parts.parent, error);
    if (!realParent) {
        if (error != ENOENT && error != ENOTDIR)
            fail(entry, std::strerror(error));
        return std::nullopt;
    }
    // The entry itself is not followed, only the folders leading to it.
    const std::string realEntry = childPath(*realParent, parts.name);
    if (root->real.empty() || !root->holds(realEntry, root->real)) {
        fail(entry, kThroughLink);
        return std::nullopt;
    }
    if (realEntry == realLog_)
        return std::nullopt;
    return realEntry;
}

void Remover::removeFile(const std::string& entry)
{
    const std::optional<std::string> target = resolve(entry);
    if (!target)
        return;
    struct stat info {};
    if (::lstat(target->c_str(), &info) != 0) {
        if (errno != ENOENT)
            fail(entry, std::strerror(errno));
        return;
    }
    if (S_ISDIR(info.st_mode)) {
        fail(entry, kIsFolder);
        return;
    }
    if (!S_ISREG(info.st_mode) && !S_ISLNK(info.st_mode)) {
        fail(entry, kNotAFile);
        return;
    }
    if (::unlink(target->c_str()) == 0)
        ++result.filesRemoved;
    else if (errno != ENOENT)
        fail(entry, std::strerror(errno));
}

void Remover::removeFolder(const std::string& entry)
{
    const std::optional<std::string> target = resolve(entry);
    if (!target)
        return;
    if (::rmdir(target->c_str()) == 0)
        ++result.foldersRemoved;
    else if (errno == ENOTEMPTY || errno == EEXIST)
        fail(entry, kNotEmpty);
    else if (errno == ENOTDIR)
        fail(entry, kNotAFolder);
    else if (errno != ENOENT)
        fail(entry, std::strerror(errno));
}

}  // namespace

RemovalResult removeInstallation(const SetupLog& log, const std::string& logPath, const std::string& home,
                                 const std::function<void()>& afterEach)
{
    Remover remover(log, logPath, home);
    for (const std::string& file : log.files) {
        remover.removeFile(file);
        if (afterEach)
            afterEach();
    }
    // Deepest first, so that a folder's sub-folders are gone before it is tried; among equals
    // the later-made first.
    std::vector<const std::string*> folders;
    for (auto folder = log.folders.rbegin(); folder != log.folders.rend(); ++folder)
        folders.push_back(&*folder);
    std::stable_sort(folders.begin(), folders.end(), [](const std::string* a, const std::string* b) {
        return componentCount(*a) > componentCount(*b);
    });
    for (const std::string* folder : folders) {
        remover.removeFolder(*folder);
        if (afterEach)
            afterEach();
    }
    return remover.result;
}

}  // namespace tavlo::setup

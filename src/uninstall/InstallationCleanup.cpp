/*
 * Clears the client's installation directory once its path passes the safety check. The setup logs
 * go first, then the updater's download folders, then the directory itself, which rmdir removes
 * only if these deletions left it empty.
 */
#include "uninstall/InstallationCleanup.h"

#include "platform/Paths.h"
#include "uninstall/FileRemoval.h"
#include "uninstall/InstallationLog.h"
#include "uninstall/PathSafety.h"

#include <array>
#include <unistd.h>

namespace tavlo {
namespace {

constexpr const char* kDownloadFolder = "DOWNLOAD";
// One folder per game of the maker, in the updater's own spelling.
constexpr std::array<const char*, 4> kDownloadEntries{"Ironvale", "LARKSPUR", "DUSKFALL", "TAVLO"};

void removeDownloads(const std::string& installDirectory)
{
    const std::string root = joinPath(installDirectory, kDownloadFolder);
    // A DOWNLOAD that is a link is not entered, so nothing is deleted through it.
    if (!isRealFolder(root))
        return;
    for (const char* entry : kDownloadEntries) {
        const std::string folder = joinPath(root, entry);
        if (!isRealFolder(folder))
            continue;
        deleteFilesIn(folder);
        removeEmptyFolder(folder);
    }
    removeEmptyFolder(root);
}

}  // namespace

void cleanInstallation(const UninstallContext& context, const std::string& installPath)
{
    const std::string directory = directoryOf(installPath);
    if (directory.empty() || !directoryExists(directory))
        return;
    // Only the home folder is protected here; the applications folder is passed empty because it
    // does not matter for this path.
    if (const char* reason = unsafeFolderReason(directory, {context.homeDirectory, {}})) {
        context.report("installation directory \"" + directory + "\" left alone: " + reason);
        return;
    }
    for (const auto& log : installationLogs(directory))
        ::unlink(log.c_str());
    removeDownloads(directory);
    removeEmptyFolder(directory);
}

}  // namespace tavlo

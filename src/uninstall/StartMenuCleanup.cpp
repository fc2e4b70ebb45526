/*
 * Removes the client's menu folder under the desktop applications folder after a safety check. Its
 * files go first, then the folder itself and each emptied parent, climbing upward.
 */
#include "uninstall/StartMenuCleanup.h"

#include "platform/Paths.h"
#include "uninstall/FileRemoval.h"
#include "uninstall/PathSafety.h"

#include <cctype>

namespace tavlo {
namespace {

constexpr const char* kClimbStopName = "PROGRAM";

std::string upperCase(std::string text)
{
    for (char& c : text)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

}  // namespace

void cleanStartMenu(const UninstallContext& context, const std::string& folderPath)
{
    if (folderPath.empty())
        return;
    if (const char* reason =
            unsafeFolderReason(folderPath, {context.homeDirectory, context.applicationsDirectory})) {
        context.report("menu folder \"" + folderPath + "\" left alone: " + reason);
        return;
    }
    const std::string applications = normalFolderPath(context.applicationsDirectory);
    std::string folder = normalFolderPath(folderPath);
    // When the folder is gone, the climb starts at its parent. It stops at the applications folder
    // itself, at a folder named PROGRAM in any case, or at the first folder that is missing or not
    // empty. For example, applications/A/B goes, then A if it is empty.
    if (directoryExists(folder))
        deleteFilesIn(folder);
    else
        folder = directoryOf(folder);

    // Only folders inside the applications folder are ours to remove.
    while (isBelow(folder, applications) && upperCase(fileNameOf(folder)) != kClimbStopName &&
           directoryExists(folder) && removeEmptyFolder(folder))
        folder = directoryOf(folder);
}

}  // namespace tavlo

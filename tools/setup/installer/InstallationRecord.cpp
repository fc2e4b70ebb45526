/*
 * Builds the SetupLog for an installation from its installed files and menu entries. Each
 * installed file must lie below the installation folder, and every folder between the file and
 * that folder goes into a set, so duplicates collapse and the folders come out sorted, with a
 * parent before its children. Menu entries are added after the installed files, and the menu
 * folder is added after the collected folders.
 */
#include "InstallationRecord.h"

#include "Product.h"

#include <set>

namespace tavlo::setup {
namespace {

// True only for a path strictly below folder: it must start with folder, then '/', then at least
// one more character. So "/opt/tavlo" is not inside itself, and "/opt/tavlo2/x" is not inside
// "/opt/tavlo".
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
        // Walks the file's slashes from the last one back toward the slash that ends the
        // installation folder, recording each parent. For /opt/tavlo/share/icons/a.png below
        // /opt/tavlo it adds /opt/tavlo/share/icons and /opt/tavlo/share, then stops at index 10.
        // A file directly in the folder adds nothing.
        for (std::size_t slash = file.rfind('/'); slash > installationFolder.size(); slash = file.rfind('/', slash - 1))
            folders.insert(file.substr(0, slash));
        log.files.push_back(file);
    }
    log.files.insert(log.files.end(), menuFiles.begin(), menuFiles.end());
    log.folders.assign(folders.begin(), folders.end());
    log.folders.push_back(menuFolder);
    return true;
}

}  // namespace tavlo::setup

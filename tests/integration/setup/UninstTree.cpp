/*
 * Builds, under a root folder, an installed program tree and a tree that does not belong to it,
 * for uninstaller tests. The constructor first creates the folders, then writes each file with
 * "installed\n". It then fills `log` and creates the outside folder with a file and a sub-folder.
 * It writes the log file last, once every field it serializes is set. installed() and foreign()
 * give the paths a test checks afterwards, and the free helpers create or inspect files and links.
 */
#include "UninstTree.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sys/stat.h>

namespace tavlo::test {

UninstTree::UninstTree(const std::string& root)
    : base(root),
      app(base + "/app"),
      home(base + "/home"),
      menu(home + "/.local/share/applications/Quorvane/Tavlo"),
      outside(base + "/app-old"),
      logPath(app + "/deis-tavlo.isu")
{
    // The order puts parents before children, with the menu folder last, matching the rule stated
    // for `folders`.
    folders = {app + "/share", app + "/share/doc", app + "/share/icons", menu};
    files = {app + "/tavlo", app + "/tavlo-cli", app + "/share/doc/readme.txt", app + "/share/icons/tavlo.png",
             menu + "/tavlo.desktop"};
    for (const std::string& folder : folders)
        std::filesystem::create_directories(folder);
    for (const std::string& file : files)
        writeTextFile(file, "installed\n");
    log.product = "Tavlo";
    log.menuFolder = menu;
    log.files = files;
    // The log lists its own path among the files, but `files` does not, so installed() leaves the
    // log out.
    log.files.push_back(logPath);
    log.folders = folders;
    std::filesystem::create_directories(outside + "/dir");
    writeTextFile(outside + "/victim", "not installed\n");
    // This must stay after the `log` fields are filled, because writeLog() serializes them.
    writeLog();
}

void UninstTree::writeLog() const
{
    std::string text;
    std::string error;
    // A failed ASSERT here only returns from writeLog(), and the log file is then not written.
    ASSERT_TRUE(setup::formatSetupLog(log, text, error)) << error;
    writeTextFile(logPath, text);
}

std::vector<std::string> UninstTree::installed() const
{
    std::vector<std::string> paths = files;
    paths.insert(paths.end(), folders.begin(), folders.end());
    return paths;
}

std::vector<std::string> UninstTree::foreign() const
{
    // The "Quorvane" folder is the parent of the menu folder's parent, so it must survive even
    // after its child folders are removed.
    return {outside + "/victim", outside + "/dir", home + "/.local/share/applications/Quorvane"};
}

bool pathExists(const std::string& path)
{
    struct stat info {};
    // lstat reports a link whose target is missing as existing, so a dangling link still counts.
    return ::lstat(path.c_str(), &info) == 0;
}

void writeTextFile(const std::string& path, const std::string& content)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << content;
    // A failure records a fatal failure and returns from this helper only, not from the calling
    // test.
    ASSERT_TRUE(out.good()) << path;
}

void makeLink(const std::string& target, const std::string& link)
{
    std::error_code error;
    std::filesystem::create_symlink(target, link, error);
    ASSERT_FALSE(error) << link << ": " << error.message();
}

}  // namespace tavlo::test

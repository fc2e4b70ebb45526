/*
 * Tests setup::removeInstallation, called in the test process on an UninstTree. Each test checks
 * what it deletes and keeps, and what RemovalResult reports as counts and failures. The tests
 * cover a normal removal, a folder that still holds a user's file, and links listed as files. The
 * last test feeds one dangerous log entry per case, with placeholders filled from that case's
 * tree. Each entry must be reported as a failure, with its target intact and nothing removed.
 */
#include "UninstTree.h"
#include "support/TestEnvironment.h"

#include "Removal.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace tavlo::test {
namespace {

using setup::RemovalResult;

// Matches by exact string equality, so a path must be reported in the same form as it appears in
// the log.
bool reported(const RemovalResult& result, const std::string& path)
{
    return std::any_of(result.failures.begin(), result.failures.end(),
                       [&](const setup::RemovalFailure& failure) { return failure.path == path; });
}

// Joins the failures one per line so an assertion message shows all of them.
std::string describe(const RemovalResult& result)
{
    std::string text;
    for (const setup::RemovalFailure& failure : result.failures)
        text += failure.path + ": " + failure.reason + "\n";
    return text;
}

class UninstRemoval : public TestEnvironment {
protected:
    RemovalResult remove(const UninstTree& tree) { return setup::removeInstallation(tree.log, tree.logPath, tree.home); }
};

TEST_F(UninstRemoval, RemovesTheInstallationAndItsMenuFolderButNotTheLog)
{
    UninstTree tree(path("t"));
    // The log also names itself through a link inside the installation folder, and a file the
    // installer did not get to write, which needs nothing done.
    makeLink(tree.app, tree.app + "/self");
    // The self link points at the installation folder, so this entry names the log by another
    // path. filesRemoved must still equal tree.files.size(), so neither it nor the never-written
    // file counts or fails.
    tree.log.files.push_back(tree.app + "/self/deis-tavlo.isu");
    tree.log.files.push_back(tree.app + "/never-written");
    // Neither the log's order nor its reverse has every sub-folder before its parent.
    tree.log.folders = {tree.app + "/share/doc", tree.app + "/share", tree.menu, tree.app + "/share/icons"};
    tree.writeLog();

    const RemovalResult result = remove(tree);

    EXPECT_TRUE(result.failures.empty()) << describe(result);
    EXPECT_EQ(result.filesRemoved, tree.files.size());
    EXPECT_EQ(result.foldersRemoved, tree.folders.size());
    for (const std::string& installed : tree.installed())
        EXPECT_FALSE(pathExists(installed)) << installed;
    for (const std::string& kept : tree.foreign())
        EXPECT_TRUE(pathExists(kept)) << kept;
    // The log must still be there with its header.
    EXPECT_TRUE(readFile(tree.logPath).starts_with("TAVLO-SETUP-LOG"));
    // The installation folder is not in the folders list and still holds the log, so it stays.
    EXPECT_TRUE(pathExists(tree.app));
}

TEST_F(UninstRemoval, AFolderHoldingSomethingElseStaysAndIsReported)
{
    UninstTree tree(path("t"));
    const std::string notes = tree.app + "/share/doc/notes.txt";
    writeTextFile(notes, "the user's\n");

    const RemovalResult result = remove(tree);

    EXPECT_TRUE(pathExists(notes));
    EXPECT_FALSE(pathExists(tree.app + "/share/doc/readme.txt"));
    EXPECT_FALSE(pathExists(tree.app + "/share/icons"));
    EXPECT_FALSE(pathExists(tree.menu));
    std::vector<std::string> failed;
    for (const setup::RemovalFailure& failure : result.failures)
        failed.push_back(failure.path);
    // Failures are checked in exact order, deeper folder first, and every other folder must still
    // be removed.
    EXPECT_EQ(failed, (std::vector<std::string>{tree.app + "/share/doc", tree.app + "/share"}));
    EXPECT_EQ(result.foldersRemoved, tree.folders.size() - 2);
}

TEST_F(UninstRemoval, ALinkListedAsAFileGoesAndItsTargetStays)
{
    UninstTree tree(path("t"));
    const std::string link = tree.app + "/share/current";
    const std::string dangling = tree.app + "/share/dangling";
    // One link points at a real file outside the tree and the other at nothing; both links go, and
    // the outside file's contents must be unchanged.
    makeLink(tree.outside + "/victim", link);
    makeLink(tree.app + "/gone", dangling);
    tree.log.files = {link, dangling};
    tree.log.folders.clear();
    tree.writeLog();

    const RemovalResult result = remove(tree);

    EXPECT_TRUE(result.failures.empty()) << describe(result);
    EXPECT_EQ(result.filesRemoved, 2u);
    EXPECT_FALSE(pathExists(link));
    EXPECT_FALSE(pathExists(dangling));
    EXPECT_EQ(readFile(tree.outside + "/victim"), "not installed\n");
}

// Placeholders in the cases below, filled in from the tree a case runs on.
std::string fill(std::string text, const UninstTree& tree)
{
    // The search resumes after the inserted value, so a value that contains a placeholder is not
    // replaced again. {top} is the first component of base; for base "/tmp/x/t", find('/', 1)
    // returns 4 and gives "/tmp".
    const std::pair<std::string, std::string> names[] = {
        {"{rel-app}", tree.app.substr(1)}, {"{app}", tree.app},   {"{menu}", tree.menu},
        {"{home}", tree.home},             {"{outside}", tree.outside}, {"{base}", tree.base},
        {"{top}", tree.base.substr(0, tree.base.find('/', 1))}};
    for (const auto& [name, value] : names)
        for (std::size_t at = text.find(name); at != std::string::npos; at = text.find(name, at + value.size()))
            text.replace(at, name.size(), value);
    return text;
}

TEST_F(UninstRemoval, RefusedEntriesLeaveTheirTargetsAlone)
{
    using namespace std::string_literals;
    struct Case {
        const char* what;
        std::string entry;
        bool folder;
        std::string victim;  // what the entry would reach if it were let through
        std::string menu = "{menu}";
    };
    // Refused entries are relative paths, ".", "..", "//", a trailing slash and an embedded NUL.
    // So are paths outside both folders, the installation folder itself, paths through a link that
    // leads outside, a folder that is a link, and a folder listed as a file. The last five cases
    // set the menu folder to "/", a top-level folder, home, a folder above home, or home through a
    // link, and the entry under it must then be refused.
    const Case cases[] = {
        {"relative", "{rel-app}/tavlo", false, "{app}/tavlo"},
        {"dot-dot", "{app}/share/../../app-old/victim", false, "{outside}/victim"},
        {"dot", "{app}/./tavlo", false, "{app}/tavlo"},
        {"double slash", "{app}//tavlo", false, "{app}/tavlo"},
        {"trailing slash", "{app}/empty/", true, "{app}/empty"},
        {"NUL byte", "{app}/tavlo\0x"s, false, "{app}/tavlo"},
        {"outside both folders", "{outside}/victim", false, "{outside}/victim"},
        {"outside both folders", "{outside}/dir", true, "{outside}/dir"},
        {"the installation folder", "{app}", true, "{app}"},
        {"parent links outside", "{app}/escape/victim", false, "{outside}/victim"},
        {"parent links outside", "{app}/escape/dir", true, "{outside}/dir"},
        {"menu parent links outside", "{menu}/escape/victim", false, "{outside}/victim"},
        {"folder that is a link", "{app}/dirlink", true, "{outside}/dir"},
        {"folder listed as a file", "{app}/empty", false, "{app}/empty"},
        {"menu folder /", "{outside}/victim", false, "{outside}/victim", "/"},
        {"menu folder below /", "{outside}/victim", false, "{outside}/victim", "{top}"},
        {"menu folder is home", "{home}/notes.txt", false, "{home}/notes.txt", "{home}"},
        {"menu folder above home", "{home}/notes.txt", false, "{home}/notes.txt", "{base}"},
        {"menu folder is home via a link", "{base}/home-link/notes.txt", false, "{home}/notes.txt",
         "{base}/home-link"},
    };
    int index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        UninstTree tree(path("case" + std::to_string(index++)));
        // Every case gets the same surroundings: an empty folder, a user file in home, escape
        // links from the app and menu folders to outside, a link to a folder outside, and a link
        // from base to home.
        std::filesystem::create_directories(tree.app + "/empty");
        writeTextFile(tree.home + "/notes.txt", "the user's\n");
        makeLink(tree.outside, tree.app + "/escape");
        makeLink(tree.outside, tree.menu + "/escape");
        makeLink(tree.outside + "/dir", tree.app + "/dirlink");
        makeLink(tree.home, tree.base + "/home-link");
        const std::string entry = fill(c.entry, tree);
        tree.log.files.clear();
        tree.log.folders.clear();
        (c.folder ? tree.log.folders : tree.log.files).push_back(entry);
        tree.log.menuFolder = fill(c.menu, tree);

        const RemovalResult result = setup::removeInstallation(tree.log, tree.logPath, tree.home);

        EXPECT_TRUE(pathExists(fill(c.victim, tree)));
        EXPECT_TRUE(reported(result, entry));
        // The reported entry must be its exact filled-in text, and the counts must show that
        // nothing at all was removed.
        EXPECT_EQ(result.filesRemoved + result.foldersRemoved, 0u);
    }
}

}  // namespace
}  // namespace tavlo::test

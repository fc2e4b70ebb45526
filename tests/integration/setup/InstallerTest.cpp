/*
 * Tests for the setup helpers the installer relies on. They check how menu entry lines are
 * rewritten to point at installed files, and how an installed file list becomes a SetupLog of
 * files and folders. They also cover writing that log as text and parsing it back, and reading a
 * manifest of absolute paths. Only the manifest test touches the disk, so only it uses the
 * Installer fixture.
 */
#include "InstallationRecord.h"
#include "Manifest.h"
#include "MenuEntry.h"
#include "SetupLog.h"

#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

namespace tavlo::test {
namespace {

using setup::SetupLog;

class Installer : public TestEnvironment {};

TEST(MenuEntry, ProgramAndIconBecomeTheInstalledFiles)
{
    // One installed path holds a space and a percent sign and another holds a double quote, so the
    // cases can check quoting in Exec lines.
    const std::vector<std::string> installed{"/opt/tavlo/tavlo", "/opt/tavlo/share/icons/tavlo.png",
                                             "/home/ann/My Games/50% off/tavlo-cli", "/opt/a\"b/uninsttv"};
    struct Case {
        const char* line;
        const char* expected;
    };
    // A bare Exec or Icon name that matches an installed file's last component becomes that file's
    // path, and any arguments are kept. A path with a space is quoted, with % doubled to %%, and a
    // quote inside a path gets two backslashes before it. Names with no installed match, absolute
    // paths and other keys stay unchanged.
    const Case cases[] = {
        {"Exec=tavlo", "Exec=/opt/tavlo/tavlo"},
        {"Exec=tavlo --server 127.0.0.1:4000 %u", "Exec=/opt/tavlo/tavlo --server 127.0.0.1:4000 %u"},
        {"Exec=tavlo-cli", "Exec=\"/home/ann/My Games/50%% off/tavlo-cli\""},
        {"Exec=uninsttv", "Exec=\"/opt/a\\\\\"b/uninsttv\""},
        {"Exec=tavlo-helper", "Exec=tavlo-helper"},
        {"Icon=tavlo", "Icon=/opt/tavlo/share/icons/tavlo.png"},
        {"Icon=other", "Icon=other"},
        {"Icon=/usr/share/pixmaps/tavlo.png", "Icon=/usr/share/pixmaps/tavlo.png"},
        {"Name=Tavlo", "Name=Tavlo"},
    };
    // Each line is given with its newline, and the result must keep exactly one.
    for (const Case& c : cases)
        EXPECT_EQ(setup::menuEntryText(std::string(c.line) + "\n", installed), std::string(c.expected) + "\n");
}

TEST(InstallationRecord, RecordsFilesAndTheFoldersBelowTheInstallationFolder)
{
    SetupLog log;
    std::string error;
    // The expected folders are every folder strictly between /opt/tavlo and an installed file, in
    // sorted order, followed by the menu folder. /opt/tavlo itself is not among them, and the menu
    // entry file is appended after the installed files.
    ASSERT_TRUE(setup::describeInstallation("/opt/tavlo",
                                            {"/opt/tavlo/tavlo", "/opt/tavlo/share/icons/a/tavlo.png",
                                             "/opt/tavlo/share/tavlo/sounds/kick8.wav"},
                                            "/m/Quorvane/Tavlo", {"/m/Quorvane/Tavlo/tavlo.desktop"}, log, error));
    EXPECT_EQ(log.product, "Tavlo");
    EXPECT_EQ(log.menuFolder, "/m/Quorvane/Tavlo");
    EXPECT_EQ(log.files.back(), "/m/Quorvane/Tavlo/tavlo.desktop");
    EXPECT_EQ(log.folders, (std::vector<std::string>{"/opt/tavlo/share", "/opt/tavlo/share/icons",
                                                     "/opt/tavlo/share/icons/a", "/opt/tavlo/share/tavlo",
                                                     "/opt/tavlo/share/tavlo/sounds", "/m/Quorvane/Tavlo"}));

    // "/opt/tavlo-other/x" shares the string prefix but not the folder, so it must be refused. The
    // installation folder itself is refused as a file, and each error must quote the refused path.
    for (const char* outside : {"/opt/tavlo-other/x", "/opt/x", "/opt/tavlo"}) {
        EXPECT_FALSE(setup::describeInstallation("/opt/tavlo", {outside}, "/m", {}, log, error)) << outside;
        EXPECT_NE(error.find(outside), std::string::npos);
    }
}

TEST(SetupLog, WrittenLogReadsBackAndForeignTextIsRefused)
{
    // The fields in order are product, menu folder, files and folders; a space and a non-ASCII
    // character must survive the round trip.
    SetupLog log{"Tavlo", "/m/Q/T", {"/opt/t/a b", "/opt/t/é"}, {"/opt/t/share"}};
    std::string text;
    std::string error;
    ASSERT_TRUE(setup::formatSetupLog(log, text, error));
    EXPECT_EQ(setup::parseSetupLog(text, error), log);

    std::string crlf;
    for (char c : text)
        crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    // CRLF line endings are accepted, and so is a trailing line of an unknown kind, which the
    // parse leaves out of the result.
    EXPECT_EQ(setup::parseSetupLog(crlf + "shortcut /later/kind\r\n", error), log);

    // Refused inputs are empty text, a header with another version number, and a header that is
    // not on the first line; each must also set an error.
    for (const char* foreign : {"", "TAVLO-SETUP-LOG 2\nfile /x\n", "file /x\nTAVLO-SETUP-LOG 1\n"}) {
        error.clear();
        EXPECT_FALSE(setup::parseSetupLog(foreign, error)) << foreign;
        EXPECT_FALSE(error.empty());
    }

    // Written out, this newline would make a line "folder /" of its own, so formatting must refuse
    // the log.
    log.files.push_back("/opt/t/two\nfolder /");
    EXPECT_FALSE(setup::formatSetupLog(log, text, error));
}

TEST_F(Installer, ManifestListsAbsolutePathsOnly)
{
    // Blank lines are skipped and a trailing CR is dropped.
    writeFile(path("good.txt"), "/opt/tavlo/tavlo\n\n/opt/tavlo/uninsttv\r\n");
    writeFile(path("relative.txt"), "/opt/tavlo/tavlo\nshare/x\n");
    writeFile(path("empty.txt"), "\n");
    std::string error;
    EXPECT_EQ(setup::readManifest(path("good.txt"), error),
              (std::vector<std::string>{"/opt/tavlo/tavlo", "/opt/tavlo/uninsttv"}));
    // A relative path, a file with only a blank line and a missing file each fail, and each error
    // must name the file.
    for (const char* bad : {"relative.txt", "empty.txt", "missing.txt"}) {
        EXPECT_FALSE(setup::readManifest(path(bad), error)) << bad;
        EXPECT_NE(error.find(bad), std::string::npos) << error;
    }
}

}  // namespace
}  // namespace tavlo::test

/*
 * Tests the uninstaller on the fixture's fake installation. runUninstaller starts the setup
 * uninstaller and waits on its dialogs through the scripted clock. Only once the removal dialog
 * has gone does it remove the menu folder, the installation's leftovers, its own executable and
 * the client and applet keys. The waits are checked through the recorded sleeps, and failure paths
 * through the exit code, the reports and what stays on disk. Later tests drive cleanStartMenu and
 * cleanInstallation directly or store dangerous paths.
 */
#include "UninstallFixture.h"
#include "platform/Process.h"
#include "uninstall/InstallationCleanup.h"
#include "uninstall/StartMenuCleanup.h"
#include "uninstall/Uninstaller.h"

#include <filesystem>
#include <numeric>

namespace tavlo::test {
namespace {

namespace fs = std::filesystem;
using Argv = std::vector<std::string>;

class Uninstaller : public UninstallFixture {};

TEST_F(Uninstaller, RemovesWhatTheSetupLeftOnceItsDialogsHaveGone)
{
    installClient();
    // Confirmation shows from 0 to 3000 ms and removal from 3000 to 8000 ms.
    scriptDialogs(3000, 5000);

    EXPECT_EQ(runUninstaller(context, {}), 0);

    EXPECT_EQ(started, (std::vector<Argv>{Argv{setupProgram(), "-f" + installDirectory() + "/deis-tavlo.isu"}}));
    // The sleeps add up to 8000 ms, exactly when the removal dialog ends, so the cleanup begins as
    // soon as it has gone.
    EXPECT_EQ(sleeps, (std::vector<int>{2000, 2000, 2000, 1000, 1000}));
    // The whole chain of emptied menu folders goes, while the unrelated entry beside it stays.
    EXPECT_FALSE(exists(applications() + "/Programs"));
    EXPECT_TRUE(exists(applications() + "/other-program.desktop"));
    EXPECT_FALSE(exists(path("bin/uninsttv")));
    EXPECT_FALSE(clientKeysPresent());
    // Another product's key survives; only the client and applet keys are deleted.
    EXPECT_TRUE(registry->keyExists(RegistryRoot::LocalMachine, "SOFTWARE\\Quorvane\\Ironvale"));
    EXPECT_FALSE(exists(installDirectory()));
    // The emptied installation directory goes, but its parent stays.
    EXPECT_TRUE(exists(path("home/games")));
    EXPECT_TRUE(reports.empty());
}

TEST_F(Uninstaller, OldSystemKeepsTheMenuFolderButRemovesTheRest)
{
    installClient();
    scriptDialogs(0, 3000);
    // With version 394 instead of the fixture's 400, the menu entries are kept while keys and
    // installation still go.
    context.versionNumber = 394;

    EXPECT_EQ(runUninstaller(context, {}), 0);

    EXPECT_TRUE(exists(menuFolder() + "/Tavlo.desktop"));
    EXPECT_FALSE(clientKeysPresent());
    EXPECT_FALSE(exists(installDirectory()));
}

TEST_F(Uninstaller, RemovalDialogNeverShowingEndsWithOneAndRemovesNothing)
{
    installClient();
    fs::permissions(setupProgram(), fs::perms::owner_exec, fs::perm_options::add);
    // The setup script really runs here, made executable and started as a process. Because the
    // scripted removal stretch has zero length, the removal dialog never appears.
    context.startProgram = [](const Argv& argv) { return startProcess(argv) > 0; };
    scriptDialogs(1000, 0);
    const std::string registryBefore = readFile(registryPath());

    EXPECT_EQ(runUninstaller(context, {}), 1);

    // After two 2000 ms waits the run gives up. Comparing the registry file byte for byte shows
    // nothing was written.
    EXPECT_EQ(sleeps, (std::vector<int>{2000, 2000}));
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_NE(reports[0].find("nothing was removed"), std::string::npos);
    EXPECT_EQ(readFile(registryPath()), registryBefore);
    EXPECT_TRUE(exists(menuFolder() + "/Tavlo.desktop"));
    EXPECT_TRUE(exists(path("bin/uninsttv")));
    EXPECT_TRUE(exists(installDirectory() + "/deis-tavlo.isu"));
    EXPECT_TRUE(exists(installDirectory() + "/DOWNLOAD/TAVLO/update.rtp"));
}

TEST_F(Uninstaller, SetupSlowToShowItsFirstWindowIsGivenTimeForIt)
{
    installClient();
    // The first window appears at 500 ms, reached by five 100 ms polls. The same 2000/1000 pattern
    // then runs to 8500, where removal ends.
    scriptDialogs(3000, 5000, 500);

    EXPECT_EQ(runUninstaller(context, {}), 0);

    EXPECT_EQ(sleeps, (std::vector<int>{100, 100, 100, 100, 100, 2000, 2000, 2000, 1000, 1000}));
    EXPECT_FALSE(exists(installDirectory()));
}

TEST_F(Uninstaller, SetupShowingNoWindowAtAllEndsWithOne)
{
    installClient();

    EXPECT_EQ(runUninstaller(context, {}), 1);

    // With no dialogs scripted, waiting gives up after 4000 ms in total and leaves the keys and
    // logs in place.
    EXPECT_EQ(std::accumulate(sleeps.begin(), sleeps.end(), 0), 4000);
    EXPECT_TRUE(clientKeysPresent());
    EXPECT_TRUE(exists(installDirectory() + "/deis-tavlo.isu"));
}

TEST_F(Uninstaller, SetupThatCannotRunLeavesTheCleanupToRunAtOnce)
{
    struct Case {
        const char* name;
        bool programPresent;
        bool startSucceeds;
    };
    // Whether the setup program is absent or fails to start, the cleanup runs without any wait; an
    // absent program is not even started.
    for (const Case& c : {Case{"missing", false, true}, Case{"not startable", true, false}}) {
        SCOPED_TRACE(c.name);
        installClient();
        if (!c.programPresent)
            fs::remove(setupProgram());
        context.startProgram = [&](const Argv& argv) {
            started.push_back(argv);
            return c.startSucceeds;
        };
        // installClient runs again each round, and the records are cleared so each case is counted
        // alone.
        started.clear();
        sleeps.clear();

        EXPECT_EQ(runUninstaller(context, {}), 0);

        EXPECT_EQ(started.size(), c.programPresent ? 1u : 0u);
        EXPECT_TRUE(sleeps.empty());
        EXPECT_FALSE(clientKeysPresent());
        EXPECT_FALSE(exists(menuFolder()));
        EXPECT_FALSE(exists(installDirectory()));
    }
}

TEST_F(Uninstaller, WithoutRegistryKeyOnlyTheSetupRunsAndTheKeysAreDeleted)
{
    writeFile(setupProgram(), "setup");
    writeFile(menuFolder() + "/Tavlo.desktop", "[Desktop Entry]\n");
    writeFile(installDirectory() + "/deis-tavlo.isu", "log");
    storeValue("SOFTWARE\\Quorvane\\Ironvale", "InstallPath",
                       RegistryValue::ofText("elsewhere"));
    scriptDialogs(0, 3000);

    EXPECT_EQ(runUninstaller(context, {}), 0);

    // With no stored paths for the client, the setup starts without a -f argument, and neither
    // menu nor installation is touched.
    EXPECT_EQ(started, (std::vector<Argv>{Argv{setupProgram()}}));
    EXPECT_TRUE(exists(menuFolder() + "/Tavlo.desktop"));
    EXPECT_TRUE(exists(installDirectory() + "/deis-tavlo.isu"));
    EXPECT_FALSE(exists(path("bin/uninsttv")));
    EXPECT_FALSE(clientKeysPresent());
    EXPECT_TRUE(registry->keyExists(RegistryRoot::LocalMachine, "SOFTWARE\\Quorvane\\Ironvale"));
}

TEST_F(Uninstaller, MenuClimbRemovesOnlyFoldersLeftEmptyBelowTheApplicationsFolder)
{
    struct Case {
        const char* name;
        std::vector<const char*> files;
        std::vector<const char*> folders;
        const char* folderPath;
        std::vector<const char*> gone;
        std::vector<const char*> kept;
    };
    const Case cases[] = {
        {"maker holds another product",
         {"Programs/Quorvane/Tavlo/Tavlo.desktop", "Programs/Quorvane/Ironvale/Ironvale.desktop"},
         {},
         "Programs/Quorvane/Tavlo",
         {"Programs/Quorvane/Tavlo"},
         {"Programs/Quorvane/Ironvale/Ironvale.desktop"}},
        {"empty chain stops at the applications folder",
         {"Programs/Quorvane/Tavlo/Tavlo.desktop"},
         {},
         "Programs/Quorvane/Tavlo/",
         {"Programs"},
         {""}},
        {"a folder named program stops the climb",
         {"program/Tavlo/Tavlo.desktop"},
         {},
         "program/Tavlo",
         {"program/Tavlo"},
         {"program"}},
        {"missing folder climbs from its parent",
         {"Programs/Other/Other.desktop"},
         {"Programs/Quorvane"},
         "Programs/Quorvane/Tavlo",
         {"Programs/Quorvane"},
         {"Programs/Other/Other.desktop"}},
        {"subfolders are not emptied",
         {"Programs/Tavlo/Tavlo.desktop", "Programs/Tavlo/Docs/Manual.desktop"},
         {},
         "Programs/Tavlo",
         {"Programs/Tavlo/Tavlo.desktop"},
         {"Programs/Tavlo/Docs/Manual.desktop"}},
    };
    // Per the rows, files directly in the folder are deleted and the folder removed, then each
    // parent while empty. The climb stops below the applications folder and at a folder named
    // program. An absent folder starts the climb at its parent, and a subfolder keeps its folder
    // from going.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from an empty applications folder.
        fs::remove_all(applications());
        fs::create_directories(applications());
        for (const char* file : c.files)
            writeFile(applications() + "/" + file, "entry");
        for (const char* folder : c.folders)
            fs::create_directories(applications() + "/" + folder);

        cleanStartMenu(context, applications() + "/" + c.folderPath);

        for (const char* name : c.gone)
            EXPECT_FALSE(exists(applications() + "/" + name)) << name;
        for (const char* name : c.kept)
            EXPECT_TRUE(exists(applications() + "/" + name)) << name;
    }
}

TEST_F(Uninstaller, DownloadFoldersGoUnlessTheyHoldAFolderOrAreNotTheUpdatersOwn)
{
    installClient();
    const std::string downloads = installDirectory() + "/DOWNLOAD";
    writeFile(downloads + "/LARKSPUR/patches/old.rtp", "patch");
    writeFile(downloads + "/Duskfall/notes.txt", "not the updater's spelling");
    fs::remove_all(downloads + "/Ironvale");
    writeFile(path("elsewhere/keep.rtp"), "outside");
    // One download folder holds a subfolder, one is spelled in mixed case, and one is swapped for
    // a link to a folder outside that must keep its file.
    fs::create_directory_symlink(path("elsewhere"), downloads + "/Ironvale");

    // Given the program path, the cleanup works in its folder; the folder stays because files are
    // left in it.
    cleanInstallation(context, installPath());

    EXPECT_FALSE(exists(installDirectory() + "/deis-tavlo.isu"));
    EXPECT_FALSE(exists(installDirectory() + "/deis-update.isu"));
    EXPECT_FALSE(exists(downloads + "/DUSKFALL"));
    EXPECT_FALSE(exists(downloads + "/TAVLO"));
    EXPECT_FALSE(exists(downloads + "/LARKSPUR/update.rtp"));
    EXPECT_TRUE(exists(downloads + "/LARKSPUR/patches/old.rtp"));
    EXPECT_TRUE(exists(downloads + "/Duskfall/notes.txt"));
    EXPECT_TRUE(exists(path("elsewhere/keep.rtp")));
    EXPECT_TRUE(exists(installDirectory()));
}

TEST_F(Uninstaller, DangerousStoredPathsAreLeftAloneWhileTheRestRuns)
{
    struct Case {
        const char* name;
        const char* folderPath;  // "{home}" and "{apps}" stand for the test's folders
        const char* installPath;
        const char* canary;
        bool menuRefused;
    };
    const Case cases[] = {
        {"menu folder is home", "{home}", "{home}/games/Tavlo/tavlo", "{home}/notes.txt", true},
        {"menu folder is the applications folder", "{apps}", "{home}/games/Tavlo/tavlo",
         "{apps}/other-program.desktop", true},
        {"menu folder climbs out", "{apps}/Tavlo/../..", "{home}/games/Tavlo/tavlo", "{home}/.local/share/keep",
         true},
        {"menu folder is relative", "home/.local/share/applications/Programs/Quorvane/Tavlo",
         "{home}/games/Tavlo/tavlo", "{apps}/Programs/Quorvane/Tavlo/Tavlo.desktop", true},
        {"menu folder links to home", "{apps}/Linked", "{home}/games/Tavlo/tavlo", "{home}/notes.txt", true},
        {"installation in home", "{apps}/Programs/Quorvane/Tavlo", "{home}/tavlo", "{home}/deisL9.isu", false},
        {"installation climbs out", "{apps}/Programs/Quorvane/Tavlo", "{home}/games/Tavlo/../../x/tavlo",
         "{home}/x/deisL9.isu", false},
    };
    // Only a leading {home} or {apps} is replaced by the test's folder.
    const auto expand = [this](std::string text) {
        for (const auto& [key, value] : {std::pair{std::string("{home}"), path("home")},
                                          std::pair{std::string("{apps}"), applications()}})
            if (text.starts_with(key))
                text.replace(0, key.size(), value);
        return text;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        installClient();
        // An earlier round deleted the uninstaller's executable, so it is written again.
        writeFile(path("bin/uninsttv"), "own executable");
        writeFile(expand(c.canary), "keep");
        fs::create_directories(path("home/x"));
        std::error_code ignored;
        // The link may remain from an earlier round, so a failed creation is ignored through the
        // error code.
        fs::create_directory_symlink(path("home"), applications() + "/Linked", ignored);
        storePaths(expand(c.folderPath), expand(c.installPath));
        reports.clear();
        scriptDialogs(0, 3000);

        EXPECT_EQ(runUninstaller(context, {}), 0);

        // A refused installation is reported by its folder, the parent of the stored program path.
        const std::string refused = c.menuRefused ? expand(c.folderPath)
                                                  : fs::path(expand(c.installPath)).parent_path().string();
        ASSERT_EQ(reports.size(), 1u);
        EXPECT_NE(reports[0].find(refused), std::string::npos) << reports[0];
        EXPECT_TRUE(exists(expand(c.canary)));
        EXPECT_FALSE(exists(path("bin/uninsttv")));
        EXPECT_FALSE(clientKeysPresent());
        // The part not refused still runs: the installation's logs go when only the menu folder is
        // refused, and the menu folder goes when only the installation is.
        if (c.menuRefused)
            EXPECT_FALSE(exists(installDirectory() + "/deis-update.isu"));
        else
            EXPECT_FALSE(exists(menuFolder()));
    }
}

}  // namespace
}  // namespace tavlo::test

// The whole round: the installation step puts a built Tavlo into an application folder, and its
// uninstaller takes it out again through the setup uninstaller's dialogs on a real X display,
// leaving everything around it as it was.
#include "support/ChildProcess.h"
#include "support/TestEnvironment.h"
#include "x11/XDialogDriver.h"
#include "x11/XvfbServer.h"

#include "platform/Process.h"
#include "platform/RegistryStore.h"

#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <unistd.h>

namespace tavlo::test {
namespace {

namespace fs = std::filesystem;

constexpr int kInstallTimeoutMs = 120000;
constexpr int kDialogTimeoutMs = 20000;
constexpr int kReadingMs = 6000;
constexpr const char* kConfirmTitle = "Confirm File Deletion";
constexpr const char* kRemoveTitle = "Remove Programs From Your Computer";
constexpr const char* kProductKey = "SOFTWARE\\Quorvane\\Tavlo";

class DemoRemoval : public TestEnvironment {
protected:
    std::string application() const { return path("Tavlo"); }
    std::string applications() const { return path("data/applications"); }
    std::string menuFolder() const { return applications() + "/Quorvane/Tavlo"; }

    std::string storedText(const char* key, const char* name)
    {
        RegistryValue value;
        RegistryStore(registryPath()).getValue(RegistryRoot::LocalMachine, key, name, value);
        return value.text;
    }
};

TEST_F(DemoRemoval, UninstallerRemovesTheInstallationAndNothingElse)
{
    if (!XvfbServer::available())
        GTEST_SKIP() << "Xvfb is not installed";
    XvfbServer server;
    ASSERT_TRUE(server.start());
    ::unsetenv("TAVLO_WINDOWS_DIR");
    const char* savedDataHome = std::getenv("XDG_DATA_HOME");
    const std::string previousDataHome = savedDataHome ? savedDataHome : "";
    ::setenv("XDG_DATA_HOME", path("data").c_str(), 1);

    // What the uninstallation must leave alone: other menu entries, the user's files, the other
    // products' registry keys and the user's nicknames.
    writeFile(applications() + "/notes.desktop", "[Desktop Entry]\n");
    writeFile(path("games/saved.txt"), "mine");
    {
        RegistryStore registry(registryPath());
        registry.createKey(RegistryRoot::LocalMachine, "SOFTWARE\\Quorvane\\Ironvale");
        registry.setValue(RegistryRoot::LocalMachine, "SOFTWARE\\Quorvane\\Ironvale", "InstallPath",
                          RegistryValue::ofText(path("games/ironvale")));
        registry.createKey(RegistryRoot::ClassesRoot, "Tavlo\\Nick1\\Nick");
        registry.setValue(RegistryRoot::ClassesRoot, "Tavlo\\Nick1\\Nick", "", RegistryValue::ofText("demo1"));
    }

    const pid_t install = startProcess({TAVLO_SOURCE_DIR "/scripts/install.sh", TAVLO_BUILD_DIR, application()});
    ASSERT_GT(install, 0);
    ASSERT_EQ(reapChild(install, kInstallTimeoutMs), 0);

    const std::string program = storedText(kProductKey, "InstallPath");
    EXPECT_EQ(fs::path(program).parent_path(), application());
    EXPECT_TRUE(fs::exists(program));
    EXPECT_EQ(storedText(kProductKey, "FolderPath"), menuFolder());
    EXPECT_TRUE(fs::exists(application() + "/deis-tavlo.isu"));
    EXPECT_TRUE(fs::exists(application() + "/uninst"));
    EXPECT_TRUE(fs::exists(application() + "/nl.cfg")) << "the word filter's rules file";
    const std::string menuEntry = readFile(menuFolder() + "/uninsttv.desktop");
    EXPECT_NE(menuEntry.find("Exec=" + application() + "/uninsttv\n"), std::string::npos) << menuEntry;
    // The updater's downloads, which no installation log knows of.
    writeFile(application() + "/DOWNLOAD/TAVLO/update.rtp", "patch");

    ::setenv("DISPLAY", server.displayName().c_str(), 1);
    const pid_t uninstaller = startProcess({application() + "/uninsttv"});
    ::unsetenv("DISPLAY");
    ASSERT_GT(uninstaller, 0);
    XDialogDriver dialogs(server.displayName());
    ASSERT_TRUE(dialogs.waitForWindow(kConfirmTitle, kDialogTimeoutMs));
    ASSERT_TRUE(dialogs.pressKey(kConfirmTitle, XK_Return));
    ASSERT_TRUE(dialogs.waitForWindow(kRemoveTitle, kDialogTimeoutMs));
    // The uninstaller looks for this window two seconds after its first look that finds the
    // confirmation gone, which may be two seconds after it went; a person reading the summary
    // keeps it up longer than that, and so does the test.
    ::usleep(kReadingMs * 1000);
    // OK answers only once the removal has finished.
    for (int tries = 0; tries < kDialogTimeoutMs / 100 && !dialogs.waitUntilGone(kRemoveTitle, 100); ++tries)
        dialogs.pressKey(kRemoveTitle, XK_Return);
    EXPECT_EQ(reapChild(uninstaller, kDialogTimeoutMs), 0);
    if (previousDataHome.empty())
        ::unsetenv("XDG_DATA_HOME");
    else
        ::setenv("XDG_DATA_HOME", previousDataHome.c_str(), 1);

    EXPECT_FALSE(fs::exists(application()));
    EXPECT_FALSE(fs::exists(applications() + "/Quorvane"));
    EXPECT_TRUE(fs::exists(applications() + "/notes.desktop"));
    EXPECT_EQ(readFile(path("games/saved.txt")), "mine");
    RegistryStore registry(registryPath());
    EXPECT_FALSE(registry.keyExists(RegistryRoot::LocalMachine, kProductKey));
    EXPECT_TRUE(registry.keyExists(RegistryRoot::LocalMachine, "SOFTWARE\\Quorvane\\Ironvale"));
    EXPECT_TRUE(registry.keyExists(RegistryRoot::ClassesRoot, "Tavlo\\Nick1\\Nick"));
}

}  // namespace
}  // namespace tavlo::test

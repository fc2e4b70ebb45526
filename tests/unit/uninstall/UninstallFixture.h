#pragma once

#include "support/TestEnvironment.h"
#include "platform/RegistryStore.h"
#include "uninstall/UninstallContext.h"
#include "uninstall/WindowFinder.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace tavlo::test {

inline constexpr const char* kConfirmTitle = "Confirm File Deletion";
inline constexpr const char* kRemoveTitle = "Remove Programs From Your Computer";

// Dialogs that show for a stretch of the uninstaller's waiting time, which the recorded sleeps
// move on; a class other than the dialog class is never showing.
class ScriptedWindows : public WindowFinder {
public:
    struct Stretch {
        int from = 0;
        int until = 0;
    };
    int now = 0;
    std::map<std::string, Stretch> shown;

    bool windowExists(const std::string& className, const std::string& title) override;
};

// A client installed in the test's home: its menu folder inside the applications folder, its
// installation directory with setup logs and download folders, its registry keys, and the
// uninstaller's own executable; with a context whose process start, waits and window lookup
// are recorded or scripted.
class UninstallFixture : public TestEnvironment {
protected:
    void SetUp() override;

    std::string applications() const { return path("home/.local/share/applications"); }
    std::string menuFolder() const { return applications() + "/Programs/Quorvane/Tavlo"; }
    std::string installDirectory() const { return path("home/games/Tavlo"); }
    std::string installPath() const { return installDirectory() + "/tavlo"; }
    std::string setupProgram() const { return path("windows/uninst"); }

    void installClient();
    void storeValue(const std::string& key, const std::string& name, const RegistryValue& value);
    void storePaths(const std::string& folderPath, const std::string& installPath);
    // The setup uninstaller shows its first window `appearMs` after its start, the confirmation
    // for `confirmMs`, then the removal dialog for `removeMs`.
    void scriptDialogs(int confirmMs, int removeMs, int appearMs = 0);
    bool clientKeysPresent() const;
    static bool exists(const std::string& path);

    std::unique_ptr<RegistryStore> registry;
    ScriptedWindows windows;
    std::vector<int> sleeps;
    std::vector<std::vector<std::string>> started;
    std::vector<std::string> reports;
    UninstallContext context;
};

}  // namespace tavlo::test

#pragma once

#include "support/TestEnvironment.h"
#include "platform/RegistryStore.h"
#include "uninstall/UninstallContext.h"
#include "uninstall/WindowFinder.h"

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace tavlo::test {

inline constexpr const char* kConfirmTitle = "Confirm File Deletion";
inline constexpr const char* kRemoveTitle = "Remove Programs From Your Computer";

// Answers window lookups from a script per title; a title whose answers have run out, or a
// class other than the dialog class, is not showing.
class ScriptedWindows : public WindowFinder {
public:
    std::map<std::string, std::deque<bool>> answers;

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
    // The setup uninstaller's dialogs show for these many lookups each.
    void scriptDialogs(int confirmLookups, int removeLookups);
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

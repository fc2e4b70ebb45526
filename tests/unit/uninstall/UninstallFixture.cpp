/*
 * Builds the fake installation and uninstall context that the uninstaller tests run against. SetUp
 * creates the registry store in the test folder and points the context's sleep, program start and
 * report hooks at lists kept in the fixture. Each sleep also moves on the clock ScriptedWindows
 * uses to decide which dialog shows, so the uninstaller's own waits drive the dialog timeline.
 * installClient lays down files and keys, and scriptDialogs sets the timeline.
 */
#include "UninstallFixture.h"

#include <filesystem>

namespace tavlo::test {

bool ScriptedWindows::windowExists(const std::string& className, const std::string& title)
{
    const auto it = shown.find(title);
    // A dialog shows from its from time up to but not including until, so a zero-length stretch
    // never shows; any other class is never found.
    return className == "#32770" && it != shown.end() && it->second.from <= now && now < it->second.until;
}

void UninstallFixture::SetUp()
{
    TestEnvironment::SetUp();
    registry = std::make_unique<RegistryStore>(registryPath());
    writeFile(path("bin/uninsttv"), "own executable");

    context.registry = registry.get();
    context.windows = &windows;
    // Nothing really sleeps: the wait is recorded and moves the scripted clock on by the same
    // amount.
    context.sleep = [this](int ms) {
        sleeps.push_back(ms);
        windows.now += ms;
    };
    // Starting a program is only recorded and always succeeds, so tests needing a real process
    // replace this hook.
    context.startProgram = [this](const std::vector<std::string>& argv) {
        started.push_back(argv);
        return true;
    };
    context.report = [this](const std::string& message) { reports.push_back(message); };
    context.clientKeyName = "Tavlo";
    context.appletKeyName = "Pellory";
    context.windowsDirectory = path("windows");
    context.applicationsDirectory = applications();
    context.homeDirectory = path("home");
    context.ownExecutable = path("bin/uninsttv");
    context.versionNumber = 400;
}

void UninstallFixture::installClient()
{
    writeFile(setupProgram(), "#!/bin/sh\nexit 0\n");
    writeFile(menuFolder() + "/Tavlo.desktop", "[Desktop Entry]\n");
    writeFile(menuFolder() + "/Tavlo Help.desktop", "[Desktop Entry]\n");
    writeFile(applications() + "/other-program.desktop", "[Desktop Entry]\n");
    // The setup uninstaller has removed the client's own files by the time the cleanup runs.
    writeFile(installDirectory() + "/deis-update.isu", "log");
    writeFile(installDirectory() + "/deis-tavlo.isu", "log");
    for (const char* entry : {"Ironvale", "LARKSPUR", "DUSKFALL", "TAVLO"})
        writeFile(installDirectory() + "/DOWNLOAD/" + entry + "/update.rtp", "patch");
    // Both stored paths point into the fake home: the menu folder and the program file inside the
    // installation directory.
    storePaths(menuFolder(), installPath());
    storeValue("SOFTWARE\\Quorvane\\Tavlo\\Preferences", "Sound",
                       RegistryValue::ofNumber(1));
    storeValue("SOFTWARE\\Quorvane\\Pellory", "InstallPath",
                       RegistryValue::ofText(path("home/pellory")));
    storeValue("SOFTWARE\\Quorvane\\Ironvale", "InstallPath",
                       RegistryValue::ofText(path("home/games/Ironvale/ironvale")));
}

void UninstallFixture::storeValue(const std::string& key, const std::string& name, const RegistryValue& value)
{
    registry->createKey(RegistryRoot::LocalMachine, key);
    registry->setValue(RegistryRoot::LocalMachine, key, name, value);
}

void UninstallFixture::storePaths(const std::string& folderPath, const std::string& installPath)
{
    storeValue("SOFTWARE\\Quorvane\\Tavlo", "FolderPath",
                       RegistryValue::ofText(folderPath));
    storeValue("SOFTWARE\\Quorvane\\Tavlo", "InstallPath",
                       RegistryValue::ofText(installPath));
}

void UninstallFixture::scriptDialogs(int confirmMs, int removeMs, int appearMs)
{
    windows.now = 0;
    // The removal dialog follows the confirmation with no gap: with confirmMs 3000 and removeMs
    // 5000, confirmation shows from 0 to 3000 and removal from 3000 to 8000.
    windows.shown[kConfirmTitle] = {appearMs, appearMs + confirmMs};
    windows.shown[kRemoveTitle] = {appearMs + confirmMs, appearMs + confirmMs + removeMs};
}

bool UninstallFixture::clientKeysPresent() const
{
    return registry->keyExists(RegistryRoot::LocalMachine, "SOFTWARE\\Quorvane\\Tavlo") ||
           registry->keyExists(RegistryRoot::LocalMachine, "SOFTWARE\\Quorvane\\Pellory");
}

bool UninstallFixture::exists(const std::string& path)
{
    std::error_code error;
    // symlink_status does not follow links, so a dangling link still counts as present, and the
    // error code keeps a missing path from throwing.
    return std::filesystem::exists(std::filesystem::symlink_status(path, error));
}

}  // namespace tavlo::test

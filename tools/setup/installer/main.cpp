// The installation's last step: enters the installed client in the registry, puts its menu
// entries into the menu folder and writes the installation log that the setup uninstaller reads.
//
//   tavlo-setup --manifest FILE --install-path PROGRAM --menu-folder FOLDER [--registry FILE]
#include "InstallationRecord.h"
#include "Manifest.h"
#include "MenuEntry.h"
#include "ProductRegistration.h"

#include "platform/FileReplacement.h"
#include "platform/RegistryStore.h"

#include <cstdio>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace tavlo::setup;
namespace fs = std::filesystem;

constexpr const char* kUsage =
    "usage: tavlo-setup --manifest FILE --install-path PROGRAM --menu-folder FOLDER [--registry FILE]\n";
constexpr const char* kMenuEntryExtension = ".desktop";
// Menu entries and the log are read by whoever uses the installation.
constexpr mode_t kInstalledFileMode = 0644;

// Prints the message with the program's prefix to stderr and returns 1, the exit status for
// runtime failures; usage errors return 2 separately.
int fail(const std::string& message)
{
    std::fprintf(stderr, "tavlo-setup: %s\n", message.c_str());
    return 1;
}

// An absolute path without "." or ".." parts or a trailing separator; "" when it is not absolute.
std::string normalPath(const std::string& path)
{
    // lexically_normal removes "." and ".." parts and repeated separators without touching the
    // file system. For example, /opt/tavlo/./bin/../tavlo becomes /opt/tavlo/tavlo. A trailing
    // separator it leaves is dropped below, while "/" alone is kept. An empty or relative input
    // gives "".
    fs::path normal = fs::path(path).lexically_normal();
    if (!normal.is_absolute())
        return {};
    std::string text = normal.string();
    if (text.size() > 1 && text.back() == '/')
        text.pop_back();
    return text;
}

bool writeInstalledFile(const std::string& path, const std::string& text, std::string& error)
{
    if (tavlo::replaceFile(path, text, kInstalledFileMode))
        return true;
    error = "cannot write " + path;
    return false;
}

// A file that cannot be opened yields an empty string, and no error reaches the caller.
std::string readWhole(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

int main(int argc, char** argv)
{
    // Options come as name-value pairs. An unknown name, or a name with no value after it, is a
    // usage error with status 2. A repeated name keeps its last value. An empty --registry later
    // selects the store's default path.
    std::map<std::string, std::string> options{{"--manifest", ""}, {"--install-path", ""},
                                               {"--menu-folder", ""}, {"--registry", ""}};
    for (int i = 1; i < argc; i += 2) {
        const auto option = options.find(argv[i]);
        if (option == options.end() || i + 1 >= argc) {
            std::fputs(kUsage, stderr);
            return 2;
        }
        option->second = argv[i + 1];
    }
    const std::string installPath = normalPath(options["--install-path"]);
    const std::string menuFolder = normalPath(options["--menu-folder"]);
    // normalPath gives "" for a missing or relative path, so this one check rejects both.
    if (options["--manifest"].empty() || installPath.empty() || menuFolder.empty()) {
        std::fputs(kUsage, stderr);
        return 2;
    }

    std::string error;
    const auto manifest = readManifest(options["--manifest"], error);
    if (!manifest)
        return fail(error);
    std::vector<std::string> installed;
    // Manifest paths are normalised the same way as --install-path, so the textual comparisons
    // below line up. A manifest entry /opt/tavlo//tavlo matches an install path of
    // /opt/tavlo/tavlo.
    for (const std::string& file : *manifest)
        installed.push_back(normalPath(file));
    if (std::find(installed.begin(), installed.end(), installPath) == installed.end())
        return fail("the program " + installPath + " is not among the installed files");

    std::vector<std::string> entrySources;
    std::vector<std::string> menuFiles;
    for (const std::string& file : installed) {
        // Every installed .desktop file becomes a menu file of the same name in the menu folder.
        // entrySources and menuFiles stay index-aligned for the copy loop below.
        if (fs::path(file).extension() == kMenuEntryExtension) {
            entrySources.push_back(file);
            menuFiles.push_back(menuFolder + "/" + fs::path(file).filename().string());
        }
    }
    // The installation folder is the program's folder, so every manifest file must lie below it or
    // describeInstallation fails.
    const std::string installationFolder = fs::path(installPath).parent_path().string();
    SetupLog log;
    std::string logText;
    // The log is built and formatted before anything is written. A file outside the folder, or a
    // path the log cannot hold, stops the run with nothing changed on disk.
    if (!describeInstallation(installationFolder, installed, menuFolder, menuFiles, log, error) ||
        !formatSetupLog(log, logText, error))
        return fail(error);

    std::error_code made;
    // With an error_code, create_directories reports failure instead of throwing; a folder that
    // already exists is not an error.
    fs::create_directories(menuFolder, made);
    if (made)
        return fail("cannot make the menu folder " + menuFolder + ": " + made.message());
    // Each menu entry is read from its installed copy and rewritten with absolute program and icon
    // paths before it goes into the menu folder.
    for (std::size_t i = 0; i < entrySources.size(); ++i)
        if (!writeInstalledFile(menuFiles[i], menuEntryText(readWhole(entrySources[i]), installed), error))
            return fail(error);
    // The log goes beside the program, under the name the uninstaller looks for.
    const std::string logPath = installationFolder + "/" + kInstallationLogName;
    if (!writeInstalledFile(logPath, logText, error))
        return fail(error);

    // An empty --registry selects RegistryStore::defaultPath(); the registry is entered only after
    // the menu entries and the log were written.
    tavlo::RegistryStore registry(options["--registry"].empty() ? tavlo::RegistryStore::defaultPath()
                                                                : options["--registry"]);
    if (!registerProduct(registry, installPath, menuFolder, error))
        return fail(error);
    std::printf("tavlo-setup: %s installed in %s, menu entries in %s, installation log %s\n", log.product.c_str(),
                installationFolder.c_str(), menuFolder.c_str(), logPath.c_str());
    return 0;
}

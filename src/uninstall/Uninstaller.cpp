/*
 * Runs the uninstall in order. The paths are read before the registry keys are deleted. Then the
 * setup uninstaller runs, and the menu folder, this program's file, the product keys and the
 * installation directory are removed.
 */
#include "uninstall/Uninstaller.h"

#include "uninstall/InstallationCleanup.h"
#include "uninstall/SetupRun.h"
#include "uninstall/StartMenuCleanup.h"
#include "uninstall/UninstallRegistry.h"

#include <unistd.h>

namespace tavlo {
namespace {

// The first versions whose shell keeps menu folders on disk.
constexpr int kStartMenuVersion = 395;

}  // namespace

int runUninstaller(const UninstallContext& context, const std::vector<std::string>& arguments)
{
    const InstalledPaths paths = readInstalledPaths(*context.registry, context.clientKeyName);
    const SetupCommand command = chooseSetupCommand(arguments, context.windowsDirectory, paths.installPath);
    // Only a missing removal dialog stops the cleanup; a setup program that was not run does not.
    if (runSetupUninstaller(context, command) == SetupOutcome::RemovalDialogMissing) {
        context.report("the setup uninstaller's \"Remove Programs From Your Computer\" window did not appear; "
                       "nothing was removed");
        return 1;
    }
    // Versions are major * 100 + minor, so 4.0 (400) qualifies.
    if (context.versionNumber >= kStartMenuVersion)
        cleanStartMenu(context, paths.folderPath);
    if (!context.ownExecutable.empty())
        ::unlink(context.ownExecutable.c_str());
    deleteProductKeys(*context.registry, {context.clientKeyName, context.appletKeyName});
    cleanInstallation(context, paths.installPath);
    return 0;
}

}  // namespace tavlo

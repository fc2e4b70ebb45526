/*
 * Fills an UninstallContext from the environment, the platform paths, the registry store and the
 * string table, then passes it with the arguments after the program name to runUninstaller, whose
 * result becomes the exit code.
 */
#include "platform/Paths.h"
#include "platform/Process.h"
#include "platform/RegistryStore.h"
#include "platform/StringTable.h"
#include "uninstall/MachineFolders.h"
#include "uninstall/Uninstaller.h"
#include "uninstall/X11WindowFinder.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace {

// The platform reports a modern system, as the version checks of the client expect.
constexpr int kVersionNumber = 400;

void sleepFor(int ms)
{
    // Splits milliseconds into seconds and nanoseconds, e.g. 1500 gives 1 s and 500000000 ns.
    timespec delay{ms / 1000, static_cast<long>(ms % 1000) * 1000000L};
    // nanosleep writes the time left back into delay, so an interrupted sleep resumes for the
    // remainder; any other error ends the wait early.
    while (::nanosleep(&delay, &delay) != 0 && errno == EINTR) {
    }
}

}  // namespace

int main(int argc, char** argv)
{
    using namespace tavlo;
    const char* display = std::getenv("DISPLAY");
    // An unset DISPLAY becomes the empty name, so the finder opens no display and never reports a
    // window.
    X11WindowFinder windows(display ? display : "");

    UninstallContext context;
    context.registry = &RegistryStore::instance();
    context.windows = &windows;
    context.sleep = sleepFor;
    context.startProgram = [](const std::vector<std::string>& args) { return startProcess(args) > 0; };
    context.report = [](const std::string& message) { std::fprintf(stderr, "uninsttv: %s\n", message.c_str()); };
    loadString(212, context.clientKeyName);
    loadString(213, context.appletKeyName);
    context.windowsDirectory = windowsDirectory();
    context.applicationsDirectory = applicationsDirectory();
    context.homeDirectory = homeDirectory();
    context.ownExecutable = executablePath();
    context.versionNumber = kVersionNumber;

    return runUninstaller(context, std::vector<std::string>(argv + 1, argv + argc));
}

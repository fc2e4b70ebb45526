// The setup uninstaller: uninst -f<installation log>. Asks the user, removes what the log lists
// and shows what happened; the Tavlo uninstaller watches its windows and cleans up after it.
#include "ExitCodes.h"
#include "LogFile.h"
#include "Prompts.h"
#include "Removal.h"
#include "SetupLog.h"
#include "Texts.h"

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <pwd.h>
#include <string>
#include <string_view>
#include <unistd.h>

namespace {

using namespace tavlo::setup;

// The log path must follow the option directly, as in "-f/opt/app/setup.log"; a separate argument
// is refused.
constexpr std::string_view kLogOption = "-f";

std::optional<std::string> logPathArgument(int argc, char** argv)
{
    if (argc != 2)
        return std::nullopt;
    const std::string_view argument = argv[1];
    // A bare "-f" with nothing after it is refused as well.
    if (!argument.starts_with(kLogOption) || argument.size() == kLogOption.size())
        return std::nullopt;
    return std::string(argument.substr(kLogOption.size()));
}

std::string homeFolder()
{
    // HOME wins when set and non-empty, then the password entry; an empty result leaves the menu
    // folder unchecked against home.
    if (const char* home = std::getenv("HOME"); home && *home)
        return home;
    const passwd* user = ::getpwuid(::getuid());
    return user && user->pw_dir ? user->pw_dir : "";
}

void printLine(const std::string& text)
{
    std::fprintf(stderr, "%s: %s\n", texts::kProgram, text.c_str());
}

std::optional<SetupLog> loadLog(const std::string& path, std::string& error)
{
    std::string text;
    std::string reason;
    // log stays empty when reading fails, so one branch reports both read and parse failures, each
    // with its own reason.
    std::optional<SetupLog> log;
    if (readLogFile(path, text, reason))
        log = parseSetupLog(text, reason);
    if (!log)
        error = texts::kCannotUseLog + path + ": " + reason;
    return log;
}

}  // namespace

int main(int argc, char** argv)
{
    const std::optional<std::string> logPath = logPathArgument(argc, argv);
    if (!logPath) {
        std::fputs(texts::kUsage, stderr);
        return kExitFailed;
    }
    // Opened before the log is read so that an unusable log can also be reported in a window.
    Display* display = openDisplay();
    std::string error;
    const std::optional<SetupLog> log = loadLog(*logPath, error);
    if (!log) {
        printLine(error);
        if (display) {
            showError(display, error);
            XCloseDisplay(display);
        }
        return kExitFailed;
    }
    // Without a display nothing is removed, because removal waits on the user's answer.
    if (!display) {
        std::fputs(texts::kNoDisplay, stderr);
        return kExitFailed;
    }

    const std::string product = log->product.empty() ? texts::kUnnamedProduct : log->product;
    // Declining exits with its own code before anything is touched.
    if (!confirmRemoval(display, product)) {
        XCloseDisplay(display);
        return kExitDeclined;
    }
    const std::string home = homeFolder();
    showRemoval(display, product, [&](const std::function<void()>& step) {
        RemovalResult result = removeInstallation(*log, *logPath, home, step);
        // Every failure goes to stderr too, since the window lists at most three.
        for (const RemovalFailure& failure : result.failures)
            printLine(texts::kCouldNotRemove + failure.path + ": " + failure.reason);
        return result;
    });
    XCloseDisplay(display);
    // Returned even when some entries remain; those are reported only as text.
    return kExitRemoved;
}

#include "app/frontend/AppServices.h"
#include "app/MainContext.h"
#include "app/Startup.h"
#include "cli/CliAnswers.h"
#include "cli/CliDialogs.h"
#include "cli/CliHelp.h"
#include "cli/CliInput.h"
#include "cli/CliLobby.h"
#include "cli/CliOptions.h"
#include "cli/CliOutput.h"
#include "cli/CliPrinter.h"
#include "cli/CliSession.h"
#include "cli/CliUi.h"
#include "platform/PollLoop.h"
#include "settings/Configuration.h"
#include "settings/PreferencesRecord.h"
#include "update/UpdateInstaller.h"

#include <csignal>
#include <cstdio>
#include <unistd.h>

namespace {

// The line-mode program has neither the transfer program's window nor the patching library:
// an offered update is refused and the user is told so.
class CliUpdateInstaller : public tavlo::UpdateInstaller {
public:
    explicit CliUpdateInstaller(tavlo::CliOutput& out) : out_(out) {}
    bool download(const tavlo::PendingUpdate& update) override
    {
        out_.line("update: " + update.fileName + " is not downloaded in line mode");
        return false;
    }
    bool applyPatch(const std::string&, const std::string& patchFile, std::int32_t&) override
    {
        out_.line("update: " + patchFile + " is not applied in line mode");
        return false;
    }

private:
    tavlo::CliOutput& out_;
};

}  // namespace

int main(int argc, char** argv)
{
    using namespace tavlo;
    // A reader that went away must not end the run in the middle of the shutdown.
    std::signal(SIGPIPE, SIG_IGN);

    std::string error;
    ConfigurationOptions options;
    CliOptions cliOptions;
    if (!parseConfigurationOptions(std::vector<std::string>(argv + 1, argv + argc), options, error) ||
        !parseCliOptions(options.remaining, cliOptions, error)) {
        std::fprintf(stderr, "tavlo-cli: %s\n%s", error.c_str(), cliUsage());
        return 2;
    }
    if (cliOptions.help) {
        std::fputs(cliUsage(), stdout);
        return 0;
    }
    Configuration configuration;
    if (!configuration.load(options, error)) {
        std::fprintf(stderr, "tavlo-cli: %s\n", error.c_str());
        return 2;
    }

    PollLoop loop;
    CliOutput out;
    CliInput input(loop, STDIN_FILENO);
    CliAnswers answers(loop, input, !cliOptions.noWait);
    CliUi ui(out, answers);
    CliDialogs dialogs(out, ui);
    if (cliOptions.login)
        dialogs.setLogin(*cliOptions.login);

    PreferencesRecord preferences;
    const StartupResult started = startUp(ui, {}, preferences);
    if (!started.proceed)
        return started.exitCode;

    CliUpdateInstaller installer(out);
    CliHelp help(out);
    MainContext context(AppServices{loop, ui, configuration, preferences, dialogs, installer, help});
    // A refused second copy ends before it shows anything more, and keeps nothing of its run.
    if (context.refusedAsSecondCopy())
        return -1;
    CliPrinter printer(context, out);
    CliLobby lobby(context.lobby(), context.users(), out);
    CliSession session(context, input, answers, out, dialogs, printer, lobby);
    return session.run();
}

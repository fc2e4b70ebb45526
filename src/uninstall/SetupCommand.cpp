#include "uninstall/SetupCommand.h"

#include "platform/Paths.h"
#include "uninstall/InstallationLog.h"

namespace tavlo {

SetupCommand chooseSetupCommand(const std::vector<std::string>& arguments, const std::string& windowsDirectory,
                                const std::string& installPath)
{
    SetupCommand command;
    if (!arguments.empty())
        command.program = arguments[0];
    else
        command.program = joinPath(windowsDirectory, programFileName("uninst.exe"));
    if (arguments.size() >= 2) {
        command.argument = arguments[1];
    } else {
        const std::vector<std::string> logs = installationLogs(directoryOf(installPath));
        if (!logs.empty())
            command.argument = "-f" + logs.front();
    }
    return command;
}

std::vector<std::string> setupArgv(const SetupCommand& command)
{
    // A bare name means the file in the working folder, as the existence check read it, not
    // one found on the search path.
    std::vector<std::string> argv{command.program.find('/') == std::string::npos ? "./" + command.program
                                                                                  : command.program};
    if (!command.argument.empty())
        argv.push_back(command.argument);
    return argv;
}

}  // namespace tavlo

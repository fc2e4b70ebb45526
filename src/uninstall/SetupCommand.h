#pragma once

#include <string>
#include <vector>

namespace tavlo {

// The setup uninstaller to run and its one argument.
struct SetupCommand {
    std::string program;
    std::string argument;
};

// From the command line (program, then argument), the missing ones by default: "uninst" in the
// Windows directory, and "-f" with the first installation log beside `installPath`.
SetupCommand chooseSetupCommand(const std::vector<std::string>& arguments, const std::string& windowsDirectory,
                                const std::string& installPath);
// The argument vector to start: the argument stays one word even when it holds spaces.
std::vector<std::string> setupArgv(const SetupCommand& command);

}  // namespace tavlo

#pragma once

#include "settings/Configuration.h"

#include <optional>
#include <string>
#include <vector>

namespace tavlo::account {

// What the command line asks for. Answers that are not given are asked for on standard input.
struct CommandLine {
    std::optional<std::string> nickname;
    std::optional<std::string> passwordFile;
    bool help = false;
    // --server, --registry and the client's other configuration options.
    ConfigurationOptions configuration;
};

// Parses the arguments after the program name:
//   --nick NAME  --password-file FILE  --help  and the client's configuration options,
// each option with a value also as --option=VALUE. False with a message in `error` for an
// unknown argument or a missing value.
bool parseCommandLine(const std::vector<std::string>& arguments, CommandLine& out, std::string& error);

}  // namespace tavlo::account

#pragma once

#include "cli/CliDialogs.h"

#include <optional>
#include <string>
#include <vector>

namespace tavlo {

// The options of tavlo-cli besides the configuration options.
struct CliOptions {
    std::optional<CliLogin> login;
    // A modal call with no answer queued takes its default instead of waiting for one.
    bool noWait = false;
    bool help = false;
};

// Parses `arguments` (what parseConfigurationOptions left); false with a message for an unknown
// option or a missing value.
bool parseCliOptions(const std::vector<std::string>& arguments, CliOptions& out, std::string& error);

// The --help text.
const char* cliUsage();

}  // namespace tavlo

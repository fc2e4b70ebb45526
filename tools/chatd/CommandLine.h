#pragma once

#include <optional>
#include <string>

namespace chatd {

struct CommandLine {
    std::string configPath;
    std::optional<std::string> listen;
    std::optional<int> port;
    std::optional<int> addressPort;
    bool demoBots = false;
    bool help = false;

    // False with a message for an unknown option or a missing or bad value.
    bool parse(int argc, char** argv, std::string& error);
    static const char* usage();
};

}  // namespace chatd

#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tavlo::account {

// One line from the chat server, split into its command and parameters.
struct ServerReply {
    std::string command;
    std::vector<std::string> params;

    // The index-th parameter, "" when there are fewer.
    const std::string& param(std::size_t index) const;
    // The three-digit number of a numeric reply, -1 for any other command.
    int numeric() const;
};

// line = [":" prefix " "] command *(" " param) [" :" trailing]   (without its line end)
// Runs of spaces separate like one. An empty line gives an empty command.
ServerReply parseServerReply(std::string_view line);

}  // namespace tavlo::account

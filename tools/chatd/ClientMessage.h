#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace chatd {

// One line from a client:
//   [":" prefix " "] command *( " " middle ) [ " :" trailing ]
// Runs of spaces separate like one; the command is upper-cased (clients send some in lower
// case); a prefix from a client is ignored.
struct ClientMessage {
    static constexpr std::size_t kMaxParams = 15;

    std::string command;
    std::vector<std::string> params;

    // None for an empty line, a prefix alone, or a line holding a NUL byte.
    static std::optional<ClientMessage> parse(std::string_view line);

    // The parameter at index, or an empty text when there are fewer.
    const std::string& param(std::size_t index) const;
};

}  // namespace chatd

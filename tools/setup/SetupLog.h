#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tavlo::setup {

// What an installation wrote, as its installation log records it. The log is a text file in the
// installation directory; the setup uninstaller reads it back to undo the installation.
//
//   TAVLO-SETUP-LOG 1
//   product Tavlo
//   menu /home/ann/.local/share/applications/Quorvane/Tavlo
//   file /opt/tavlo/tavlo
//   folder /opt/tavlo/share
//
// One entry a line; a path runs to the end of its line. Lines of other kinds are skipped, so a
// later installer may add kinds without breaking an older uninstaller.
struct SetupLog {
    std::string product;
    std::string menuFolder;            // the folder holding the product's menu entries
    std::vector<std::string> files;    // every file the installation wrote
    std::vector<std::string> folders;  // folders it made, to be removed once empty

    bool operator==(const SetupLog&) const = default;
};

// The log's text. Paths holding a line break or a NUL byte cannot be recorded: false, with the
// path in `error`.
bool formatSetupLog(const SetupLog& log, std::string& text, std::string& error);
// Reads a log; nothing with a message in `error` when the text is not one.
std::optional<SetupLog> parseSetupLog(std::string_view text, std::string& error);

}  // namespace tavlo::setup

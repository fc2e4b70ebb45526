/*
 * Reads an install manifest line by line into a list of absolute paths, failing on an unreadable
 * file, a relative path or an empty result.
 */
#include "Manifest.h"

#include <fstream>

namespace tavlo::setup {

std::optional<std::vector<std::string>> readManifest(const std::string& path, std::string& error)
{
    std::ifstream in(path);
    if (!in) {
        error = "cannot read the list of installed files \"" + path + "\"";
        return std::nullopt;
    }
    std::vector<std::string> files;
    std::string line;
    while (std::getline(in, line)) {
        // Drops a trailing carriage return so a list with CRLF line ends gives the same paths; a
        // line that held only "\r" then counts as blank and is skipped.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.empty())
            continue;
        // Only the leading '/' is checked here; the paths are kept exactly as written, without
        // normalising.
        if (line.front() != '/') {
            error = "not an absolute path in \"" + path + "\": " + line;
            return std::nullopt;
        }
        files.push_back(line);
    }
    if (files.empty()) {
        error = "no installed files listed in \"" + path + "\"";
        return std::nullopt;
    }
    return files;
}

}  // namespace tavlo::setup

/*
 * Turns a list of rules into the stored bytes and writes them by replacing the target file in one
 * step.
 */
#include "RulesFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace filterrules {
namespace {

constexpr unsigned char kStoredOffset = 10;

}  // namespace

std::string encodeRules(const std::vector<std::string>& rules)
{
    std::string content;
    for (const std::string& rule : rules) {
        for (char c : rule)
            content += static_cast<char>(static_cast<unsigned char>(c) + kStoredOffset);
        content += '\n';
    }
    return content;
}

bool writeRulesFile(const std::string& path, const std::string& content, std::string& error)
{
    // Fixed name beside the target; a leftover from an earlier run is overwritten, since "wb"
    // truncates.
    const std::string temporary = path + ".new";
    std::FILE* file = std::fopen(temporary.c_str(), "wb");
    if (!file) {
        error = "cannot write \"" + temporary + "\": " + std::strerror(errno);
        return false;
    }
    const bool written = std::fwrite(content.data(), 1, content.size(), file) == content.size();
    // Closed even after a short write so the handle is released; fclose also flushes, so its
    // failure counts as a failed write.
    const bool closed = std::fclose(file) == 0;
    // Rename happens only after both succeed; on any failure the temporary is removed and the file
    // at path is left as it was.
    if (!written || !closed || std::rename(temporary.c_str(), path.c_str()) != 0) {
        error = "cannot write \"" + path + "\": " + std::strerror(errno);
        std::remove(temporary.c_str());
        return false;
    }
    return true;
}

}  // namespace filterrules

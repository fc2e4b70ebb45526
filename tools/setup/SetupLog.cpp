/*
 * Writes and reads a plain-text installation record: a header line, then one line per entry, each
 * a kind word and a space followed by its value. formatSetupLog turns a SetupLog into that text
 * and parseSetupLog reads it back, accepting LF or CR LF line ends.
 */
#include "SetupLog.h"

#include <utility>

namespace tavlo::setup {
namespace {

constexpr std::string_view kHeader = "TAVLO-SETUP-LOG 1";
constexpr std::string_view kProduct = "product ";
constexpr std::string_view kMenu = "menu ";
constexpr std::string_view kFile = "file ";
constexpr std::string_view kFolder = "folder ";

// A line break would start another entry; a NUL byte would cut the path short on its way to
// the system.
bool unrecordable(const std::string& text)
{
    // The explicit length 3 keeps the NUL in the set, where a plain literal would end before it.
    return text.find_first_of(std::string_view("\r\n\0", 3)) != std::string::npos;
}

}  // namespace

bool formatSetupLog(const SetupLog& log, std::string& text, std::string& error)
{
    // Entries are written in this order: the product, then the menu folder when present, then the
    // files, then the folders.
    std::vector<std::pair<std::string_view, const std::string*>> entries{{kProduct, &log.product}};
    if (!log.menuFolder.empty())
        entries.emplace_back(kMenu, &log.menuFolder);
    for (const std::string& file : log.files)
        entries.emplace_back(kFile, &file);
    for (const std::string& folder : log.folders)
        entries.emplace_back(kFolder, &folder);

    // The text is rebuilt from scratch, so after a failure it holds only the lines before the bad
    // value.
    text.assign(kHeader).push_back('\n');
    for (const auto& [kind, value] : entries) {
        if (unrecordable(*value)) {
            error = "a line break or NUL byte in \"" + *value + "\"";
            return false;
        }
        text.append(kind).append(*value).push_back('\n');
    }
    return true;
}

std::optional<SetupLog> parseSetupLog(std::string_view text, std::string& error)
{
    const std::size_t headerEnd = text.find('\n');
    std::string_view header = text.substr(0, headerEnd);
    if (header.ends_with('\r'))
        header.remove_suffix(1);
    if (header != kHeader) {
        error = "not an installation log";
        return std::nullopt;
    }
    SetupLog log;
    // A header with no line after it gives an empty log.
    std::size_t start = headerEnd == std::string_view::npos ? text.size() : headerEnd + 1;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos)
            end = text.size();
        std::string_view line = text.substr(start, end - start);
        // After the last line, start passes the size and ends the loop, so a missing final line
        // break is fine.
        start = end + 1;
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        // Lines with no known kind, including empty ones, are skipped. A later product or menu
        // line replaces an earlier one.
        if (line.starts_with(kProduct))
            log.product = line.substr(kProduct.size());
        else if (line.starts_with(kMenu))
            log.menuFolder = line.substr(kMenu.size());
        else if (line.starts_with(kFile))
            log.files.emplace_back(line.substr(kFile.size()));
        else if (line.starts_with(kFolder))
            log.folders.emplace_back(line.substr(kFolder.size()));
    }
    return log;
}

}  // namespace tavlo::setup

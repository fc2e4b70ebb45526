/*
 * Finds scenario display names in .mpr files. duskfallScenarioFiles reads at most
 * kScenarioFileReadLimit bytes of each matching plain file and passes the text to
 * scenarioFileName. scenarioFileName scans it line by line, INI style, for the first Name key in
 * the Basic section.
 */
#include "lobby/duskfall/DuskfallScenarioFiles.h"

#include "chatui/NameKey.h"
#include "lobby/duskfall/DuskfallScenarios.h"
#include "platform/TextBounds.h"
#include "platform/FolderFiles.h"
#include "platform/Paths.h"

namespace tavlo {
namespace {

constexpr std::string_view kExtension = ".mpr";
constexpr std::string_view kSection = "Basic";
constexpr std::string_view kKey = "Name";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

std::string_view trimmed(std::string_view text)
{
    // For example, " Name\t" becomes "Name", and a line of only blanks becomes empty.
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

std::string_view unquoted(std::string_view value)
{
    // For example, "\"Isle\"" becomes Isle. Mismatched quotes, or a lone quote character, are kept
    // as they are.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        return value.substr(1, value.size() - 2);
    return value;
}

bool isScenarioFile(std::string_view fileName)
{
    // The comparison ignores case, so ".MPR" counts too.
    return fileName.size() >= kExtension.size() &&
           equalsIgnoringCase(fileName.substr(fileName.size() - kExtension.size()), kExtension);
}

}  // namespace

std::string scenarioFileName(std::string_view text)
{
    // The byte order mark is dropped, so a section header on the first line still starts with '['.
    if (text.starts_with(kByteOrderMark))
        text.remove_prefix(kByteOrderMark.size());
    bool inSection = false;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // A last line with no newline after it is consumed whole, which ends the loop.
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        line = trimmed(line);
        if (line.starts_with('[')) {
            // "[Basic]" yields "Basic". Without ']', find returns npos and the rest of the line is
            // taken, so "[Basic" also yields "Basic".
            const std::string_view section = line.substr(1, line.find(']') - 1);
            // Any later section header ends the Basic section.
            inSection = equalsIgnoringCase(trimmed(section), kSection);
            continue;
        }
        const std::size_t equals = line.find('=');
        // Only the first Name line in Basic decides the result. Because it returns below, later
        // Name lines are never read.
        if (!inSection || equals == std::string_view::npos || !equalsIgnoringCase(trimmed(line.substr(0, equals)), kKey))
            continue;
        const std::string_view value = unquoted(trimmed(line.substr(equals + 1)));
        // The name is cut before it is checked, so the check sees the text that would be offered.
        const std::string name(value.substr(0, utf8CutLength(value, kMaxScenarioNameLength)));
        // A rejected name ends the scan with "", even when another Name line follows.
        return isTravellingScenarioName(name) ? name : std::string();
    }
    return {};
}

std::vector<std::string> duskfallScenarioFiles(const std::string& folder)
{
    std::vector<std::string> names;
    if (folder.empty())
        return names;
    for (const std::string& fileName : plainFilesIn(folder)) {
        std::string text;
        if (!isScenarioFile(fileName) || !readFileStart(joinPath(folder, fileName), kScenarioFileReadLimit, text))
            continue;
        // A line cut by the read limit is not read as a whole one.
        if (text.size() == kScenarioFileReadLimit)
            text.resize(text.rfind('\n') == std::string::npos ? 0 : text.rfind('\n'));
        if (std::string name = scenarioFileName(text); !name.empty())
            names.push_back(std::move(name));
    }
    return names;
}

}  // namespace tavlo

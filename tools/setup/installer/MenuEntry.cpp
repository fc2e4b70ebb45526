/*
 * Rewrites a desktop entry line by line. An Exec line whose program names an installed file gets
 * that file's absolute path, quoted and escaped as needed. An Icon line without a slash gets the
 * path of an installed icon with one of three extensions. Installed files are matched by final
 * file name only, and the first match in list order wins. Every other line is copied unchanged,
 * with a newline after each.
 */
#include "MenuEntry.h"

#include <array>
#include <sstream>
#include <string_view>

namespace tavlo::setup {
namespace {

constexpr std::string_view kExecKey = "Exec=";
constexpr std::string_view kIconKey = "Icon=";
constexpr std::array<std::string_view, 3> kIconExtensions{".png", ".svg", ".xpm"};
// Characters that make a desktop entry's argument need quotes, and those escaped inside them.
constexpr std::string_view kNeedsQuotes = " \t\n\"'\\><~|&;$*?#()`";
constexpr std::string_view kEscapedInQuotes = "\"`$\\";

std::string_view fileName(std::string_view path)
{
    // With no slash, rfind gives npos and npos + 1 wraps to 0, so the whole path is the name.
    return path.substr(path.rfind('/') + 1);
}

// An empty result means no installed file has that name; both callers treat it that way.
std::string findInstalled(std::string_view name, const std::vector<std::string>& installedFiles)
{
    for (const std::string& file : installedFiles)
        if (fileName(file) == name)
            return file;
    return {};
}

// A string value keeps a backslash only as "\\".
std::string stringValue(std::string_view text)
{
    std::string value;
    for (char c : text) {
        if (c == '\\')
            value += '\\';
        value += c;
    }
    return value;
}

// The program as the first argument of Exec: quoted when it needs to be, a per cent sign
// doubled so that it is not read as a field code.
std::string execArgument(const std::string& path)
{
    std::string argument;
    // Quotes only when one of the listed characters appears. For example, /opt/tavlo/tavlo stays
    // bare, while /opt/my app/tavlo is wrapped in double quotes.
    const bool quote = path.find_first_of(kNeedsQuotes) != std::string::npos;
    if (quote)
        argument += '"';
    for (char c : path) {
        // Inside quotes the listed characters get a backslash. A per cent sign is not in that
        // list, so it reaches the second branch and is doubled whether or not the path is quoted.
        if (quote && kEscapedInQuotes.find(c) != std::string_view::npos)
            argument += '\\';
        else if (c == '%')
            argument += '%';
        argument += c;
    }
    if (quote)
        argument += '"';
    // Escaping happens in two layers: stringValue doubles every backslash added above. A '$' in a
    // quoted path becomes \$ in the argument and \\$ in the written line.
    return stringValue(argument);
}

std::string execLine(std::string_view value, const std::vector<std::string>& installedFiles)
{
    // The program is the text before the first space. With no space, substr(0, npos) takes the
    // whole value and rest stays empty.
    const std::size_t end = value.find(' ');
    const std::string program = findInstalled(value.substr(0, end), installedFiles);
    // A program that is not installed leaves the line exactly as it was, arguments included.
    if (program.empty())
        return std::string(kExecKey) + std::string(value);
    const std::string_view rest = end == std::string_view::npos ? std::string_view() : value.substr(end);
    return std::string(kExecKey) + execArgument(program) + std::string(rest);
}

std::string iconLine(std::string_view value, const std::vector<std::string>& installedFiles)
{
    for (std::string_view extension : kIconExtensions) {
        // Tries value plus .png, then .svg, then .xpm. For example, Icon=tavlo with an installed
        // /opt/tavlo/share/tavlo.svg and no tavlo.png becomes Icon=/opt/tavlo/share/tavlo.svg.
        const std::string icon = findInstalled(std::string(value) + std::string(extension), installedFiles);
        if (!icon.empty())
            return std::string(kIconKey) + stringValue(icon);
    }
    return std::string(kIconKey) + std::string(value);
}

}  // namespace

std::string menuEntryText(const std::string& installedText, const std::vector<std::string>& installedFiles)
{
    std::istringstream in(installedText);
    std::string text;
    std::string line;
    while (std::getline(in, line)) {
        const std::string_view view = line;
        // An Icon value holding a slash is already a path and is copied as it is. getline strips
        // each line end, so '\n' is added back, and a source without a final newline gains one.
        if (view.starts_with(kExecKey))
            text += execLine(view.substr(kExecKey.size()), installedFiles);
        else if (view.starts_with(kIconKey) && view.find('/') == std::string_view::npos)
            text += iconLine(view.substr(kIconKey.size()), installedFiles);
        else
            text += line;
        text += '\n';
    }
    return text;
}

}  // namespace tavlo::setup

/*
 * Pure string checks and transformations on slash-separated paths, used to decide which log
 * entries may be touched; none of them reads the file system. isInside, componentCount and
 * splitPath give component-wise answers only for paths that pass isNormalizedAbsolute. tidyPath
 * accepts any text and cleans it into a comparable form. isSafeMenuFolder combines the checks.
 */
#include "PathRules.h"

#include <algorithm>

namespace tavlo::setup {

bool isNormalizedAbsolute(std::string_view path)
{
    if (path.empty() || path.front() != '/' || path.find('\0') != std::string_view::npos)
        return false;
    if (path == "/")
        return true;
    std::size_t start = 1;
    // Runs one step past the last slash so the final component is checked too; a trailing slash
    // leaves an empty last component, so "/opt/" is refused.
    while (start <= path.size()) {
        std::size_t end = path.find('/', start);
        if (end == std::string_view::npos)
            end = path.size();
        const std::string_view component = path.substr(start, end - start);
        if (component.empty() || component == "." || component == "..")
            return false;
        start = end + 1;
    }
    return true;
}

bool isInside(std::string_view path, std::string_view folder)
{
    // Every path below the root starts with "/" and has no separator after the prefix to test:
    // "/x" is inside "/", but "/" itself is not.
    if (folder == "/")
        return path.size() > 1 && path.front() == '/';
    // Testing the character after the prefix keeps "/opt/tavlo2" from counting as inside
    // "/opt/tavlo".
    return path.size() > folder.size() && path.starts_with(folder) && path[folder.size()] == '/';
}

bool isInsideOrEqual(std::string_view path, std::string_view folder)
{
    return path == folder || isInside(path, folder);
}

std::size_t componentCount(std::string_view path)
{
    if (path == "/")
        return 0;
    // In a normalized path each component follows exactly one slash, so "/opt/tavlo" counts 2.
    return static_cast<std::size_t>(std::count(path.begin(), path.end(), '/'));
}

PathParts splitPath(std::string_view path)
{
    const std::size_t slash = path.rfind('/');
    if (slash == std::string_view::npos)
        return {std::string(), std::string(path)};
    // "/opt" splits into "/" and "opt"; text with no slash gives an empty parent.
    return {slash == 0 ? std::string("/") : std::string(path.substr(0, slash)), std::string(path.substr(slash + 1))};
}

std::string tidyPath(std::string_view path)
{
    std::string tidy;
    std::size_t start = 0;
    while (start <= path.size()) {
        std::size_t end = path.find('/', start);
        if (end == std::string_view::npos)
            end = path.size();
        const std::string_view component = path.substr(start, end - start);
        if (!component.empty() && component != ".") {
            // A slash goes before each kept component except the first of a relative path, so
            // "a//./b/" becomes "a/b".
            if (!tidy.empty() || path.starts_with('/'))
                tidy.push_back('/');
            tidy.append(component);
        }
        start = end + 1;
    }
    // A path of only slashes and dots, such as "/./", becomes "/" rather than empty.
    if (tidy.empty() && path.starts_with('/'))
        tidy.push_back('/');
    return tidy;
}

bool isSafeMenuFolder(std::string_view menu, std::string_view home)
{
    if (!isNormalizedAbsolute(menu) || componentCount(menu) < 2)
        return false;
    // Refused when home equals or lies inside the menu, e.g. menu "/home" with home "/home/user".
    return home.empty() || !isInsideOrEqual(home, menu);
}

}  // namespace tavlo::setup

/*
 * Decides whether a folder path read from the registry may be deleted in. unsafeFolderReason
 * rejects relative paths and ".." components, then checks the normalized written path, its
 * resolved real path, and that real path against the resolved protected folders. The first reason
 * found wins, and a path that does not exist is judged only as written.
 */
#include "uninstall/PathSafety.h"

#include <array>
#include <cstdlib>
#include <filesystem>
#include <string_view>
#include <vector>

namespace tavlo {
namespace {

// Trees that hold only what the system itself owns: no installation ever lives in them.
constexpr std::array<std::string_view, 12> kSystemTrees{"bin",  "boot",  "dev",    "etc",  "lib", "lib32",
                                                        "lib64", "libx32", "proc", "run", "sbin", "sys"};
// Trees where installations may live some levels down (/usr/local/games/x, /home/anna/x), but
// whose upper folders (/usr/share/applications, /var/lib/dpkg, /home/anna) are not ours.
struct SharedTree {
    std::string_view name;
    std::size_t protectedDepth;
};
// Parts are counted from the root. /usr/share/applications has 3 and stays protected, while
// /usr/local/games/x has 4 and is allowed. /home/anna (2) is protected, but /home/anna/x is not.
constexpr std::array<SharedTree, 3> kSharedTrees{{{"usr", 3}, {"var", 3}, {"home", 2}}};

std::vector<std::string> componentsOf(const std::string& normal)
{
    std::vector<std::string> parts;
    for (const auto& part : std::filesystem::path(normal).relative_path())
        parts.push_back(part.string());
    return parts;
}

bool isSameOrAbove(const std::string& path, const std::string& folder)
{
    // True when path equals folder or is one of its ancestors; an empty folder protects nothing.
    return !folder.empty() && (path == folder || isBelow(folder, path));
}

bool inSystemTree(const std::vector<std::string>& parts)
{
    for (const auto& tree : kSystemTrees)
        if (parts.front() == tree)
            return true;
    for (const auto& tree : kSharedTrees)
        if (parts.front() == tree.name && parts.size() <= tree.protectedDepth)
            return true;
    return false;
}

const char* protectedReason(const std::string& normal, const ProtectedFolders& folders)
{
    const std::vector<std::string> parts = componentsOf(normal);
    // The root gives no parts and /opt gives one, so both count as system folders.
    if (parts.size() <= 1 || inSystemTree(parts))
        return "a system folder";
    if (isSameOrAbove(normal, normalFolderPath(folders.home)))
        return "the home folder or a folder above it";
    if (isSameOrAbove(normal, normalFolderPath(folders.applications)))
        return "the applications folder or a folder above it";
    return nullptr;
}

std::string resolved(const std::string& path)
{
    char* real = ::realpath(path.c_str(), nullptr);
    if (!real)
        return {};
    std::string result = real;
    std::free(real);
    return result;
}

}  // namespace

std::string normalFolderPath(const std::string& path)
{
    if (path.empty())
        return {};
    std::string normal = std::filesystem::path(path).lexically_normal().string();
    while (normal.size() > 1 && normal.back() == '/')
        normal.pop_back();
    return normal;
}

bool isBelow(const std::string& path, const std::string& folder)
{
    if (folder.empty() || path.size() <= folder.size() || path.compare(0, folder.size(), folder) != 0)
        return false;
    // Checking the character after the prefix keeps /opt/tavlo2 from counting as below /opt/tavlo.
    // The root needs no separator check since it ends in one.
    return folder == "/" || path[folder.size()] == '/';
}

const char* unsafeFolderReason(const std::string& path, const ProtectedFolders& folders)
{
    if (path.empty() || path.front() != '/')
        return "not an absolute path";
    // Checked on the path as written, since lexical normalization would fold ".." away without
    // regard to links.
    for (const auto& part : std::filesystem::path(path))
        if (part == "..")
            return "it holds a \"..\" component";
    if (const char* reason = protectedReason(normalFolderPath(path), folders))
        return reason;
    const std::string real = resolved(path);
    if (real.empty())
        return nullptr;
    if (const char* reason = protectedReason(real, folders))
        return reason;
    // Resolving the protected folders too catches a home reached through a link. A protected
    // folder that cannot be resolved becomes empty and protects nothing in this pass.
    return protectedReason(real, {resolved(folders.home), resolved(folders.applications)});
}

}  // namespace tavlo

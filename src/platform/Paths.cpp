/*
 * Turns path texts from the client, which may use backslashes, into POSIX paths, takes them apart
 * and joins them, and finds the per-user folders. Those folders come from environment variables
 * when their values are absolute, falling back to the account database and to a folder under /tmp.
 * directoryOf and fileNameOf accept both separators without converting them, while joinPath
 * converts both parts through nativePath first. Nothing here keeps state between calls; every
 * lookup reads the environment or the file system again.
 */
#include "platform/Paths.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tavlo {
namespace {

constexpr char kSeparator = '/';
// Paths written in the client's texts and registry values may use backslashes.
constexpr const char* kSeparators = "/\\";
constexpr const char* kProgramSuffix = ".exe";

// An unset variable and an empty one both give "", and isAbsolute rejects both, so callers fall
// back the same way for either.
std::string environmentValue(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

bool isAbsolute(const std::string& path)
{
    // Only a leading '/' counts, which is how relative values of the environment variables get
    // ignored.
    return !path.empty() && path[0] == kSeparator;
}

// A folder only we can enter, made when missing; refuses one that someone else owns or can read.
bool ensurePrivateDirectory(const std::string& path)
{
    // EEXIST falls through so that an existing entry is checked like a new one.
    if (::mkdir(path.c_str(), 0700) != 0 && errno != EEXIST)
        return false;
    struct stat info {};
    // lstat does not follow links, so a symbolic link at this name fails S_ISDIR. The owner must
    // be this user, and no group or other permission bits (077) may be set.
    if (::lstat(path.c_str(), &info) != 0)
        return false;
    return S_ISDIR(info.st_mode) && info.st_uid == ::getuid() && (info.st_mode & 077) == 0;
}

bool endsWithNoCase(const std::string& text, const std::string& suffix)
{
    if (text.size() < suffix.size())
        return false;
    // Compares the last suffix.size() characters; the unsigned char casts keep tolower defined for
    // bytes above 0x7f.
    return std::equal(suffix.begin(), suffix.end(), text.end() - static_cast<std::ptrdiff_t>(suffix.size()),
                      [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b)); });
}

}  // namespace

std::string nativePath(const std::string& path)
{
    std::string result = path;
    // Only backslashes change; forward slashes are already native.
    std::replace(result.begin(), result.end(), '\\', kSeparator);
    return result;
}

std::string joinPath(const std::string& base, const std::string& name)
{
    std::string left = nativePath(base);
    std::string right = nativePath(name);
    if (left.empty())
        return right;
    if (right.empty())
        return left;
    // Trailing separators are dropped but a lone "/" is kept, so the root stays the root.
    // joinPath("/", "x") gives "/x", and joinPath("a\\b\\", "\\c") gives "a/b/c".
    while (left.size() > 1 && left.back() == kSeparator)
        left.pop_back();
    // Leading separators of the name are skipped; a name made only of separators leaves the base
    // as it is.
    const std::size_t start = right.find_first_not_of(kSeparator);
    if (start == std::string::npos)
        return left;
    if (left.back() != kSeparator)
        left += kSeparator;
    return left + right.substr(start);
}

std::string programFileName(const std::string& name)
{
    const std::string suffix = kProgramSuffix;
    // "FETCHUP.EXE" gives "FETCHUP"; a name that is exactly ".exe" is returned whole so the result
    // is never empty.
    if (!endsWithNoCase(name, suffix) || name.size() == suffix.size())
        return name;
    return name.substr(0, name.size() - suffix.size());
}

std::string directoryOf(const std::string& path)
{
    const std::size_t last = path.find_last_of(kSeparators);
    if (last == std::string::npos)
        return "";
    // Runs of separators before the last one are dropped too: "a//b" gives "a", and "a/" gives
    // "a".
    const std::size_t end = path.find_last_not_of(kSeparators, last);
    if (end == std::string::npos)
        return std::string(1, path[0]);
    return path.substr(0, end + 1);
}

std::string fileNameOf(const std::string& path)
{
    const std::size_t last = path.find_last_of(kSeparators);
    // A path ending in a separator gives "".
    return last == std::string::npos ? path : path.substr(last + 1);
}

bool isPlainFileName(const std::string& name)
{
    // An embedded NUL is refused because it would cut the name short once it is passed on as a C
    // string.
    return !name.empty() && name != "." && name != ".." && name.find_first_of(kSeparators) == std::string::npos
           && name.find('\0') == std::string::npos;
}

std::string homeDirectory()
{
    std::string home = environmentValue("HOME");
    if (isAbsolute(home))
        return home;
    const passwd* entry = ::getpwuid(::getuid());
    return entry && entry->pw_dir ? entry->pw_dir : "/";
}

std::string userDirectory(const char* variable, const std::string& underHome)
{
    const std::string configured = environmentValue(variable);
    if (isAbsolute(configured))
        return configured;
    return joinPath(homeDirectory(), underHome);
}

std::string configHome()
{
    return userDirectory("XDG_CONFIG_HOME", ".config");
}

std::string runtimeDirectory()
{
    const std::string configured = environmentValue("XDG_RUNTIME_DIR");
    if (isAbsolute(configured))
        return configured;
    const std::string fallback = "/tmp/tavlo-runtime-" + std::to_string(::getuid());
    // The name carries the user id so each account gets its own folder; "" when the existing entry
    // fails the ownership or permission check.
    return ensurePrivateDirectory(fallback) ? fallback : "";
}

std::string executablePath()
{
    char buffer[PATH_MAX];
    const ssize_t length = ::readlink("/proc/self/exe", buffer, sizeof buffer);
    // readlink does not add a terminator, and a result that fills the whole buffer may be
    // truncated, so both cases give "".
    if (length <= 0 || static_cast<std::size_t>(length) >= sizeof buffer)
        return {};
    return std::string(buffer, static_cast<std::size_t>(length));
}

std::string executableDirectory()
{
    return directoryOf(executablePath());
}

bool fileExists(const std::string& path)
{
    struct stat info {};
    // stat follows links, so a link to a file counts as a file; an empty path is refused without a
    // system call.
    return !path.empty() && ::stat(path.c_str(), &info) == 0 && !S_ISDIR(info.st_mode);
}

bool directoryExists(const std::string& path)
{
    struct stat info {};
    return !path.empty() && ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

}  // namespace tavlo

/*
 * Keeps a registry of two roots in one ".reg" text file, with no data held in memory between
 * calls. Each public method first turns root and key into a full path with fullPath, then hands a
 * lambda to inspect (reads) or update (changes). Both take the sibling lock, load and parse the
 * whole file, and run the lambda on the parsed content; update writes the content back only when
 * the lambda reports a change. A key counts as existing when it is listed or when any listed key
 * lies below it, so most lookups go through keyIn rather than findListedKey.
 */
#include "platform/RegistryStore.h"

#include "platform/FileReplacement.h"
#include "platform/Paths.h"
#include "platform/RegistryFile.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string_view>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tavlo {
namespace {

constexpr std::string_view kLocalMachine = "HKEY_LOCAL_MACHINE";
constexpr std::string_view kClassesRoot = "HKEY_CLASSES_ROOT";
// Settings may hold passwords: a new registry file is the user's alone.
constexpr mode_t kNewFileMode = 0600;

// The key's path as the file spells it, root first; false when the key cannot be stored.
bool fullPath(RegistryRoot root, const std::string& key, std::string& out)
{
    // The root name alone stands for the empty key, which is always valid.
    out = root == RegistryRoot::LocalMachine ? kLocalMachine : kClassesRoot;
    if (key.empty())
        return true;
    if (!isValidRegistryKeyPath(key))
        return false;
    out += '\\';
    out += key;
    return true;
}

bool isRootPath(std::string_view path)
{
    // Both roots exist even in an empty or missing file.
    return registryNamesEqual(path, kLocalMachine) || registryNamesEqual(path, kClassesRoot);
}

bool isBelow(std::string_view path, std::string_view ancestor)
{
    // The separator check keeps sibling prefixes apart: "HKEY_LOCAL_MACHINE\Ab" is not below
    // "HKEY_LOCAL_MACHINE\A", because the character at the ancestor's length is 'b', not a
    // backslash.
    return path.size() > ancestor.size() && path[ancestor.size()] == '\\' &&
           registryNamesEqual(path.substr(0, ancestor.size()), ancestor);
}

RegistryFileKey* findListedKey(RegistryFileContent& content, std::string_view path)
{
    // Returns the first match only, so a case variant listed later is never reached by this
    // lookup.
    for (auto& key : content.keys)
        if (registryNamesEqual(key.path, path))
            return &key;
    return nullptr;
}

// A key exists when it is listed, or when a key below it is (files written by hand may leave
// out the parents).
bool keyIn(const RegistryFileContent& content, std::string_view path)
{
    if (isRootPath(path))
        return true;
    for (const auto& key : content.keys)
        if (registryNamesEqual(key.path, path) || isBelow(key.path, path))
            return true;
    return false;
}

RegistryValue* findValue(RegistryFileKey& key, const std::string& name)
{
    for (auto& [stored, value] : key.values)
        if (registryNamesEqual(stored, name))
            return &value;
    return nullptr;
}

// Lists the key and every missing parent below the root, parents first.
void addKeyWithParents(RegistryFileContent& content, const std::string& path)
{
    // Skips the first backslash, which ends the root, so the root itself is never listed. For
    // "HKEY_LOCAL_MACHINE\A\B" the loop lists "HKEY_LOCAL_MACHINE\A" and then, once find returns
    // npos and substr takes the whole string, the full path.
    std::size_t end = path.find('\\');
    while (end != std::string::npos) {
        end = path.find('\\', end + 1);
        std::string prefix = path.substr(0, end);
        if (!findListedKey(content, prefix))
            content.keys.push_back({std::move(prefix), {}});
    }
}

// Holds the advisory lock on "<file>.lock" for the length of one call.
class FileLock {
public:
    explicit FileLock(const std::string& file)
    {
        const std::string lockPath = file + ".lock";
        fd_ = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        // A missing folder gives ENOENT on the first open, so the folders are created and the open
        // tried once more.
        if (fd_ < 0 && errno == ENOENT) {
            std::error_code ignored;
            std::filesystem::create_directories(directoryOf(file), ignored);
            fd_ = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        }
        if (fd_ < 0)
            return;
        // flock blocks until other processes release the lock; an interrupting signal retries it,
        // and any other failure leaves the lock not held.
        while (::flock(fd_, LOCK_EX) != 0) {
            if (errno != EINTR) {
                ::close(fd_);
                fd_ = -1;
                return;
            }
        }
    }
    ~FileLock()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    bool held() const { return fd_ >= 0; }

private:
    // -1 means no lock: open or flock failed, and held() is false.
    int fd_ = -1;
};

bool readWholeFile(int fd, std::string& out)
{
    char buffer[8192];
    while (true) {
        // Reads until end of file, retrying on EINTR; a failed read leaves out holding only part
        // of the file.
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got == 0)
            return true;
        if (got < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        out.append(buffer, static_cast<std::size_t>(got));
    }
}

bool pathTaken(const std::string& path)
{
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0;
}

// Keeps an unreadable file for the user to look at; only a file that is out of the way may be
// replaced by an empty registry.
bool moveAside(const std::string& file, const std::string& error)
{
    // Never overwrites an earlier bad copy: ".bad" is tried first, then ".bad.1", ".bad.2" and so
    // on until lstat finds no entry of that name.
    std::string target = file + ".bad";
    for (int n = 1; pathTaken(target); ++n)
        target = file + ".bad." + std::to_string(n);
    if (::rename(file.c_str(), target.c_str()) != 0) {
        // Remembers only the last file reported, so repeated failures on the same file print once
        // until another file fails.
        static std::string reported;
        if (reported != file) {
            std::fprintf(stderr, "tavlo: the registry file %s cannot be read (%s) nor moved aside: %s\n",
                         file.c_str(), error.c_str(), std::strerror(errno));
            reported = file;
        }
        return false;
    }
    std::fprintf(stderr, "tavlo: the registry file %s cannot be read (%s); it is kept as %s and the registry starts empty\n",
                 file.c_str(), error.c_str(), target.c_str());
    return true;
}

int load(const std::string& file, bool locked, RegistryFileContent& content)
{
    // A missing file is an empty registry, not an error.
    content = {};
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return errno == ENOENT ? RegistryError::Success : RegistryError::AccessDenied;
    std::string text;
    const bool read = readWholeFile(fd, text);
    ::close(fd);
    if (!read)
        return RegistryError::AccessDenied;
    std::string error;
    if (parseRegistryFile(text, content, error))
        return RegistryError::Success;
    content = {};
    // Only a caller holding the lock may move a broken file aside; without it the parse failure is
    // reported as AccessDenied and the file is left in place.
    if (!locked || !moveAside(file, error))
        return RegistryError::AccessDenied;
    return RegistryError::Success;
}

// Temporary files left by a writer that died; only writers holding the lock make them.
int save(const std::string& file, const RegistryFileContent& content)
{
    // A failed write leaves the caller's result as AccessDenied, and the file as it stood before
    // the call.
    return replaceFile(file, formatRegistryFile(content), kNewFileMode) ? RegistryError::Success
                                                                          : RegistryError::AccessDenied;
}

using Inspection = std::function<int(RegistryFileContent&)>;
// Returns Success with `changed` set when the content must be written back.
using Change = std::function<int(RegistryFileContent&, bool& changed)>;

int inspect(const std::string& file, const Inspection& look)
{
    // Reads proceed even when the lock could not be taken, but load then will not move a broken
    // file aside.
    FileLock lock(file);
    RegistryFileContent content;
    const int loaded = load(file, lock.held(), content);
    return loaded != RegistryError::Success ? loaded : look(content);
}

int update(const std::string& file, const Change& apply)
{
    FileLock lock(file);
    // Changes refuse to run without the lock, so that a read-modify-write never interleaves with
    // another process's.
    if (!lock.held())
        return RegistryError::AccessDenied;
    RegistryFileContent content;
    const int loaded = load(file, true, content);
    if (loaded != RegistryError::Success)
        return loaded;
    bool changed = false;
    const int result = apply(content, changed);
    // An error from the lambda, or no change, returns without touching the file.
    if (result != RegistryError::Success || !changed)
        return result;
    return save(file, content);
}

}  // namespace

RegistryStore::RegistryStore(std::string filePath) : path_(std::move(filePath)) {}

std::string RegistryStore::defaultPath()
{
    const char* chosen = std::getenv("TAVLO_REGISTRY");
    if (chosen && *chosen)
        return chosen;
    return joinPath(joinPath(configHome(), "tavlo"), "registry.reg");
}

RegistryStore& RegistryStore::instance()
{
    // Built once with the first default path; each later call compares the environment again and
    // moves the same object to the new path.
    static RegistryStore store(defaultPath());
    std::string current = defaultPath();
    if (current != store.path_)
        store.path_ = std::move(current);
    return store;
}

int RegistryStore::findKey(RegistryRoot root, const std::string& key) const
{
    std::string full;
    if (!fullPath(root, key, full))
        return RegistryError::InvalidParameter;
    return inspect(path_, [&](RegistryFileContent& content) {
        return keyIn(content, full) ? RegistryError::Success : RegistryError::FileNotFound;
    });
}

bool RegistryStore::keyExists(RegistryRoot root, const std::string& key) const
{
    return findKey(root, key) == RegistryError::Success;
}

int RegistryStore::createKey(RegistryRoot root, const std::string& key, bool* created)
{
    std::string full;
    if (!fullPath(root, key, full))
        return RegistryError::InvalidParameter;
    bool isNew = false;
    const int result = update(path_, [&](RegistryFileContent& content, bool& changed) {
        if (!keyIn(content, full)) {
            addKeyWithParents(content, full);
            isNew = changed = true;
        }
        return RegistryError::Success;
    });
    if (created && result == RegistryError::Success)
        *created = isNew;
    return result;
}

int RegistryStore::getValue(RegistryRoot root, const std::string& key, const std::string& name,
                            RegistryValue& out) const
{
    std::string full;
    if (!fullPath(root, key, full))
        return RegistryError::InvalidParameter;
    return inspect(path_, [&](RegistryFileContent& content) {
        // Only a listed key holds values, so a key that exists only as the parent of a listed key
        // answers FileNotFound for every name.
        RegistryFileKey* listed = findListedKey(content, full);
        const RegistryValue* value = listed ? findValue(*listed, name) : nullptr;
        if (!value)
            return RegistryError::FileNotFound;
        out = *value;
        return RegistryError::Success;
    });
}

int RegistryStore::setValue(RegistryRoot root, const std::string& key, const std::string& name,
                            const RegistryValue& value)
{
    std::string full;
    if (!fullPath(root, key, full) || !isValidRegistryName(name))
        return RegistryError::InvalidParameter;
    return update(path_, [&](RegistryFileContent& content, bool& changed) {
        if (!keyIn(content, full))
            return RegistryError::FileNotFound;
        // A key that exists only through its subkeys is listed here, so that it can hold the
        // value.
        RegistryFileKey* listed = findListedKey(content, full);
        if (!listed) {
            content.keys.push_back({full, {}});
            listed = &content.keys.back();
        }
        if (RegistryValue* stored = findValue(*listed, name)) {
            // Setting an equal value leaves changed false and the file is not rewritten.
            changed = !(*stored == value);
            *stored = value;
        } else {
            listed->values.emplace_back(name, value);
            changed = true;
        }
        return RegistryError::Success;
    });
}

int RegistryStore::deleteValue(RegistryRoot root, const std::string& key, const std::string& name)
{
    std::string full;
    if (!fullPath(root, key, full))
        return RegistryError::InvalidParameter;
    return update(path_, [&](RegistryFileContent& content, bool& changed) {
        // Like getValue, a key that is only implied by its subkeys has no values and gives
        // FileNotFound.
        RegistryFileKey* listed = findListedKey(content, full);
        if (!listed)
            return RegistryError::FileNotFound;
        // Removes every entry whose name matches regardless of case, so duplicates differing in
        // case go together.
        const auto removed = std::erase_if(listed->values, [&](const auto& entry) {
            return registryNamesEqual(entry.first, name);
        });
        changed = removed > 0;
        return changed ? RegistryError::Success : RegistryError::FileNotFound;
    });
}

int RegistryStore::deleteKey(RegistryRoot root, const std::string& key)
{
    std::string full;
    // The empty key is rejected, so a root can never be deleted.
    if (key.empty() || !fullPath(root, key, full))
        return RegistryError::InvalidParameter;
    return update(path_, [&](RegistryFileContent& content, bool& changed) {
        // A key known only through its subkeys is still removed, because its listed subkeys match
        // isBelow.
        const auto removed = std::erase_if(content.keys, [&](const RegistryFileKey& listed) {
            return registryNamesEqual(listed.path, full) || isBelow(listed.path, full);
        });
        changed = removed > 0;
        return changed ? RegistryError::Success : RegistryError::FileNotFound;
    });
}

int RegistryStore::enumerateSubkey(RegistryRoot root, const std::string& key, std::size_t index,
                                   std::string& nameOut) const
{
    std::string full;
    if (!fullPath(root, key, full))
        return RegistryError::InvalidParameter;
    return inspect(path_, [&](RegistryFileContent& content) {
        if (!keyIn(content, full))
            return RegistryError::FileNotFound;
        std::vector<std::string_view> children;
        // Collects each distinct direct child in the order its first listed descendant appears:
        // for keys "R\A\x", "R\B", "R\a" under "R" the children are "A" then "B", since "a" equals
        // "A".
        for (const auto& listed : content.keys) {
            if (!isBelow(listed.path, full))
                continue;
            // The views point into content, which lives until the lambda returns; nameOut takes a
            // copy before that.
            std::string_view child = std::string_view(listed.path).substr(full.size() + 1);
            child = child.substr(0, child.find('\\'));
            bool seen = false;
            for (const auto& known : children)
                seen = seen || registryNamesEqual(known, child);
            if (!seen)
                children.push_back(child);
        }
        if (index >= children.size())
            return RegistryError::NoMoreItems;
        nameOut = std::string(children[index]);
        return RegistryError::Success;
    });
}

}  // namespace tavlo

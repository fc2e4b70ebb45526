#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tavlo {

enum class RegistryRoot { LocalMachine, ClassesRoot };

// Result codes in the numbering the registry callers expect.
namespace RegistryError {
constexpr int Success = 0;
constexpr int FileNotFound = 2;       // no such key or value
constexpr int AccessDenied = 5;       // the file cannot be read or written, or the key is read-only
constexpr int InvalidData = 13;       // value of the wrong type
constexpr int InvalidParameter = 87;  // a key path or value name that cannot be stored
constexpr int MoreData = 234;         // the caller's buffer is too small
constexpr int NoMoreItems = 259;      // enumeration past the last subkey
}  // namespace RegistryError

struct RegistryValue {
    enum class Type { String, Dword };
    Type type = Type::String;
    std::string text;
    std::uint32_t number = 0;

    static RegistryValue ofText(std::string text) { return {Type::String, std::move(text), 0}; }
    static RegistryValue ofNumber(std::uint32_t number) { return {Type::Dword, {}, number}; }
    bool operator==(const RegistryValue&) const = default;
};

// The registry of both roots in one text file of the ".reg" export form. Key paths use
// backslashes and, like value names, compare without regard to case but keep the spelling they
// were created with; the empty value name is the key's default value; the empty key path is the
// root itself. Every call re-reads the file under an advisory lock (a sibling ".lock" file), and
// every change is written through at once (temporary file in the same folder, fsync, rename), so
// that other processes see it and a crash never leaves half a file. A file that cannot be parsed
// is renamed aside as ".bad" (".bad.1", ... when that exists) and reported once on standard
// error; the registry then starts empty.
class RegistryStore {
public:
    explicit RegistryStore(std::string filePath);

    // $TAVLO_REGISTRY, else $XDG_CONFIG_HOME/tavlo/registry.reg, else ~/.config/tavlo/registry.reg.
    static std::string defaultPath();
    // The store at defaultPath(). The same object for the whole run; it follows a change of the
    // environment (tests set their own registry file).
    static RegistryStore& instance();

    const std::string& path() const { return path_; }

    // Success, FileNotFound, or AccessDenied when the file cannot be read.
    int findKey(RegistryRoot root, const std::string& key) const;
    bool keyExists(RegistryRoot root, const std::string& key) const;
    // Creates the key and its missing parents; `created` tells whether it was new.
    int createKey(RegistryRoot root, const std::string& key, bool* created = nullptr);
    int getValue(RegistryRoot root, const std::string& key, const std::string& name, RegistryValue& out) const;
    // The key must exist.
    int setValue(RegistryRoot root, const std::string& key, const std::string& name, const RegistryValue& value);
    int deleteValue(RegistryRoot root, const std::string& key, const std::string& name);
    // Removes the key with everything below it.
    int deleteKey(RegistryRoot root, const std::string& key);
    // The name of the index-th direct subkey in stored order, or NoMoreItems.
    int enumerateSubkey(RegistryRoot root, const std::string& key, std::size_t index, std::string& nameOut) const;

private:
    std::string path_;
};

}  // namespace tavlo

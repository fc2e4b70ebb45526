/*
 * Wraps dlopen, dlsym and dlclose around one handle and keeps the last failure text in error_,
 * which is mutable so the const symbol() can set it. load() unloads first, so an object holds at
 * most one library, and the destructor unloads too. Two static helpers map the Windows-style
 * library and entry names from the client's texts to the shared object file and its exported
 * symbol.
 */
#include "platform/DynamicLibrary.h"

#include "platform/Paths.h"

#include <algorithm>
#include <cctype>
#include <dlfcn.h>

namespace tavlo {
namespace {

constexpr const char* kPatchLibraryName = "tvpatch.dll";
constexpr const char* kPatchLibraryFile = "libtavlopatch.so";
constexpr const char* kWindowsLibrarySuffix = ".dll";
constexpr const char* kLibrarySuffix = ".so";

std::string lowerCase(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

}  // namespace

DynamicLibrary::~DynamicLibrary()
{
    unload();
}

bool DynamicLibrary::load(const std::string& path)
{
    unload();
    handle_ = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle_ == nullptr) {
        const char* message = ::dlerror();
        // dlerror() may give no text; the message then names the path.
        error_ = message ? message : "cannot load " + path;
        return false;
    }
    error_.clear();
    return true;
}

void* DynamicLibrary::symbol(const std::string& name) const
{
    if (handle_ == nullptr) {
        error_ = "no library loaded";
        return nullptr;
    }
    ::dlerror();
    void* address = ::dlsym(handle_, name.c_str());
    if (address == nullptr) {
        const char* message = ::dlerror();
        error_ = message ? message : "no symbol " + name;
    }
    return address;
}

void DynamicLibrary::unload()
{
    if (handle_ != nullptr)
        ::dlclose(handle_);
    handle_ = nullptr;
}

std::string DynamicLibrary::libraryFileName(const std::string& givenName)
{
    const std::string directory = directoryOf(givenName);
    // Only the file name part is lowered; "Plugins/Foo.DLL" becomes "foo.dll" here and then
    // "foo.so", joined back onto the folder as given.
    std::string name = lowerCase(fileNameOf(givenName));
    const std::string windowsSuffix = kWindowsLibrarySuffix;
    if (name == kPatchLibraryName)
        name = kPatchLibraryFile;
    else if (name.size() > windowsSuffix.size() && name.ends_with(windowsSuffix))
        name = name.substr(0, name.size() - windowsSuffix.size()) + kLibrarySuffix;
    return directory.empty() ? name : joinPath(directory, name);
}

std::string DynamicLibrary::entryPointName(const std::string& givenName)
{
    // Entry names as the client's texts give them end in "@<bytes of arguments>"; the shared
    // object exports the bare name.
    const std::size_t at = givenName.rfind('@');
    // An '@' at the start or the end leaves the name alone. A suffix that is not all digits does
    // too, so "Apply@x" stays "Apply@x" while "ApplyPatch32@12" loses "@12".
    if (at == std::string::npos || at == 0 || at + 1 == givenName.size())
        return givenName;
    const bool digits = std::all_of(givenName.begin() + static_cast<std::ptrdiff_t>(at) + 1, givenName.end(),
                                    [](unsigned char c) { return std::isdigit(c) != 0; });
    return digits ? givenName.substr(0, at) : givenName;
}

}  // namespace tavlo

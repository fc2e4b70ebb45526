#include "platform/DynamicLibrary.h"

#include "platform/Paths.h"

#include <algorithm>
#include <cctype>
#include <dlfcn.h>

namespace tavlo {
namespace {

constexpr const char* kPatchLibraryName = "patchw32.dll";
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

std::string DynamicLibrary::libraryFileName(const std::string& originalName)
{
    const std::string directory = directoryOf(originalName);
    std::string name = lowerCase(fileNameOf(originalName));
    const std::string windowsSuffix = kWindowsLibrarySuffix;
    if (name == kPatchLibraryName)
        name = kPatchLibraryFile;
    else if (name.size() > windowsSuffix.size() && name.ends_with(windowsSuffix))
        name = name.substr(0, name.size() - windowsSuffix.size()) + kLibrarySuffix;
    return directory.empty() ? name : joinPath(directory, name);
}

std::string DynamicLibrary::entryPointName(const std::string& originalName)
{
    // The decoration "@<bytes of arguments>" of the original calling convention.
    const std::size_t at = originalName.rfind('@');
    if (at == std::string::npos || at == 0 || at + 1 == originalName.size())
        return originalName;
    const bool digits = std::all_of(originalName.begin() + static_cast<std::ptrdiff_t>(at) + 1, originalName.end(),
                                    [](unsigned char c) { return std::isdigit(c) != 0; });
    return digits ? originalName.substr(0, at) : originalName;
}

}  // namespace tavlo

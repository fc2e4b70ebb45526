#pragma once

#include <string>

namespace tavlo {

// A library loaded at run time. The library and entry names the client's texts give are mapped
// to the installed file and the exported symbol in one place (libraryFileName, entryPointName).
class DynamicLibrary {
public:
    DynamicLibrary() = default;
    ~DynamicLibrary();
    DynamicLibrary(const DynamicLibrary&) = delete;
    DynamicLibrary& operator=(const DynamicLibrary&) = delete;

    bool load(const std::string& path);
    void* symbol(const std::string& name) const;
    void unload();
    bool isLoaded() const { return handle_ != nullptr; }
    const std::string& error() const { return error_; }

    // "TVPATCH.DLL" -> "libtavlopatch.so"; other names: lower case, ".dll" -> ".so". A folder
    // in front is kept (in the platform's form).
    static std::string libraryFileName(const std::string& givenName);
    // "ApplyPatch32@12" -> "ApplyPatch32".
    static std::string entryPointName(const std::string& givenName);

private:
    void* handle_ = nullptr;
    mutable std::string error_;
};

}  // namespace tavlo

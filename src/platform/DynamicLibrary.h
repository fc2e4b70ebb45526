#pragma once

#include <string>

namespace tavlo {

// A library loaded at run time. The original library and entry names are mapped to their
// forms here in one place (libraryFileName, entryPointName).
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

    // "PATCHW32.DLL" -> "libtavlopatch.so"; other names: lower case, ".dll" -> ".so". A folder
    // in front is kept (in the platform's form).
    static std::string libraryFileName(const std::string& originalName);
    // "RTPatchApply32@12" -> "RTPatchApply32".
    static std::string entryPointName(const std::string& originalName);

private:
    void* handle_ = nullptr;
    mutable std::string error_;
};

}  // namespace tavlo

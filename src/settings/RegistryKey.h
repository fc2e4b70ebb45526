#pragma once

#include "platform/RegistryStore.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace tavlo {

// How create() found its key.
namespace RegistryDisposition {
constexpr int None = 0;
constexpr int CreatedNewKey = 1;
constexpr int OpenedExistingKey = 2;
}  // namespace RegistryDisposition

// One open registry key of the store, used for every key the client reads or writes. The name ""
// addresses the key's default value. Every call reports success as a bool and leaves its code in
// lastError(). Only the branch for current systems exists: the local-machine root, named 32-bit
// values and named text values; class names and creation options are accepted but not stored.
class RegistryKey {
public:
    RegistryKey() = default;
    ~RegistryKey();
    RegistryKey(const RegistryKey&) = delete;
    RegistryKey& operator=(const RegistryKey&) = delete;

    bool create(RegistryRoot root, const std::string& path, const std::string& className, unsigned options);
    bool createUnderRoot(const std::string& path, const std::string& className, unsigned options);
    // A key opened for reading refuses changes.
    bool open(RegistryRoot root, const std::string& path, bool forReading);
    bool openUnderRoot(const std::string& path, bool forReading);
    void close();

    // `out` is written only on success. A text value does not read as a number, nor the reverse.
    bool readInt(const std::string& name, std::int32_t& out);
    bool readUnsigned(const std::string& name, std::uint32_t& out);
    // Fails (MoreData) when the text and its terminator do not fit in `size` bytes.
    bool readText(const std::string& name, char* buffer, std::size_t size);
    bool readText(const std::string& name, std::string& out);

    bool writeInt(const std::string& name, std::int32_t value);
    bool writeUnsigned(const std::string& name, std::uint32_t value);
    bool writeText(const std::string& name, const std::string& text);
    bool deleteValue(const std::string& name);

    // The index-th subkey. Class names are not stored, so `classBuffer` receives "".
    bool enumerateSubkey(std::size_t index, char* nameBuffer, std::size_t size, char* classBuffer,
                         std::size_t classSize);
    bool enumerateSubkey(std::size_t index, std::string& name);

    bool isOpen() const { return open_; }
    int lastError() const { return lastError_; }
    int disposition() const { return disposition_; }

private:
    bool read(const std::string& name, RegistryValue::Type type, RegistryValue& out);
    bool write(const std::string& name, const RegistryValue& value);
    bool finish(int code);

    RegistryRoot root_ = RegistryRoot::LocalMachine;
    std::string path_;
    bool open_ = false;
    bool readOnly_ = false;
    int lastError_ = RegistryError::Success;
    int disposition_ = RegistryDisposition::None;
};

}  // namespace tavlo

/*
 * Gives callers a key-at-a-time view of the shared RegistryStore. A RegistryKey holds no handle,
 * only the root and path it was created or opened with, and each read, write, delete and
 * enumeration passes that root and path to RegistryStore::instance(). create or open must succeed
 * first; until then, and after close, these calls return false without touching the store. Calls
 * that reach the store pass its code through finish, so lastError() holds the outcome of the
 * latest such call.
 */
#include "settings/RegistryKey.h"

#include <cstring>

namespace tavlo {
namespace {

// Copies text with its terminator into a caller's buffer of `size` bytes.
int copyBounded(const std::string& text, char* buffer, std::size_t size)
{
    // The terminator needs a byte too: "abc" fits a buffer of 4 but not of 3, and a size of 0
    // never fits. On MoreData the buffer is left unchanged.
    if (text.size() + 1 > size)
        return RegistryError::MoreData;
    std::memcpy(buffer, text.data(), text.size());
    buffer[text.size()] = '\0';
    return RegistryError::Success;
}

}  // namespace

RegistryKey::~RegistryKey()
{
    close();
}

bool RegistryKey::finish(int code)
{
    // A call that returns early because the key is closed or the buffer is null skips this, so
    // lastError() then still shows the earlier code.
    lastError_ = code;
    return code == RegistryError::Success;
}

bool RegistryKey::create(RegistryRoot root, const std::string& path, const std::string&, unsigned)
{
    // Closing first means a failed create leaves the key closed rather than still on its previous
    // path.
    close();
    bool created = false;
    if (!finish(RegistryStore::instance().createKey(root, path, &created)))
        return false;
    root_ = root;
    path_ = path;
    open_ = true;
    readOnly_ = false;
    disposition_ = created ? RegistryDisposition::CreatedNewKey : RegistryDisposition::OpenedExistingKey;
    return true;
}

bool RegistryKey::createUnderRoot(const std::string& path, const std::string& className, unsigned options)
{
    return create(RegistryRoot::LocalMachine, path, className, options);
}

bool RegistryKey::open(RegistryRoot root, const std::string& path, bool forReading)
{
    close();
    if (!finish(RegistryStore::instance().findKey(root, path)))
        return false;
    root_ = root;
    path_ = path;
    open_ = true;
    // A read-only key sends writes and deletes back with AccessDenied before they reach the store.
    readOnly_ = forReading;
    return true;
}

bool RegistryKey::openUnderRoot(const std::string& path, bool forReading)
{
    return open(RegistryRoot::LocalMachine, path, forReading);
}

void RegistryKey::close()
{
    // Nothing is released in the store; lastError and disposition keep their values.
    open_ = false;
    path_.clear();
}

bool RegistryKey::read(const std::string& name, RegistryValue::Type type, RegistryValue& out)
{
    if (!open_)
        return false;
    RegistryValue value;
    if (!finish(RegistryStore::instance().getValue(root_, path_, name, value)))
        return false;
    // A value of the other type fails with InvalidData and leaves `out` as it was.
    if (value.type != type)
        return finish(RegistryError::InvalidData);
    out = std::move(value);
    return true;
}

bool RegistryKey::write(const std::string& name, const RegistryValue& value)
{
    if (!open_)
        return false;
    if (readOnly_)
        return finish(RegistryError::AccessDenied);
    return finish(RegistryStore::instance().setValue(root_, path_, name, value));
}

bool RegistryKey::readInt(const std::string& name, std::int32_t& out)
{
    RegistryValue value;
    if (!read(name, RegistryValue::Type::Dword, value))
        return false;
    // The 32 bits are reinterpreted, so a stored 4294967295 reads as -1, matching writeInt's
    // conversion of -1 to 4294967295.
    out = static_cast<std::int32_t>(value.number);
    return true;
}

bool RegistryKey::readUnsigned(const std::string& name, std::uint32_t& out)
{
    RegistryValue value;
    if (!read(name, RegistryValue::Type::Dword, value))
        return false;
    out = value.number;
    return true;
}

bool RegistryKey::readText(const std::string& name, char* buffer, std::size_t size)
{
    RegistryValue value;
    if (!buffer || !read(name, RegistryValue::Type::String, value))
        return false;
    return finish(copyBounded(value.text, buffer, size));
}

bool RegistryKey::readText(const std::string& name, std::string& out)
{
    RegistryValue value;
    if (!read(name, RegistryValue::Type::String, value))
        return false;
    out = std::move(value.text);
    return true;
}

bool RegistryKey::writeInt(const std::string& name, std::int32_t value)
{
    return write(name, RegistryValue::ofNumber(static_cast<std::uint32_t>(value)));
}

bool RegistryKey::writeUnsigned(const std::string& name, std::uint32_t value)
{
    return write(name, RegistryValue::ofNumber(value));
}

bool RegistryKey::writeText(const std::string& name, const std::string& text)
{
    return write(name, RegistryValue::ofText(text));
}

bool RegistryKey::deleteValue(const std::string& name)
{
    if (!open_)
        return false;
    if (readOnly_)
        return finish(RegistryError::AccessDenied);
    return finish(RegistryStore::instance().deleteValue(root_, path_, name));
}

bool RegistryKey::enumerateSubkey(std::size_t index, char* nameBuffer, std::size_t size, char* classBuffer,
                                  std::size_t classSize)
{
    std::string name;
    if (!nameBuffer || !enumerateSubkey(index, name))
        return false;
    if (!finish(copyBounded(name, nameBuffer, size)))
        return false;
    // Reached only after the name was copied. A class size of 0 leaves the class buffer untouched.
    if (classBuffer && classSize > 0)
        classBuffer[0] = '\0';
    return true;
}

bool RegistryKey::enumerateSubkey(std::size_t index, std::string& name)
{
    if (!open_)
        return false;
    return finish(RegistryStore::instance().enumerateSubkey(root_, path_, index, name));
}

}  // namespace tavlo

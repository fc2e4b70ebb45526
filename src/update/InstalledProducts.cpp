/*
 * Keeps an in-memory list of the maker's products, one record per registry subkey whose values all
 * read, and answers lookups by sku. It also derives the client's install and download folders from
 * the client's record. recordNewVersion writes a new version to both a record and its key.
 */
#include "update/InstalledProducts.h"

#include "platform/Paths.h"
#include "settings/RegistryKey.h"
#include "update/VersionNumber.h"

namespace tavlo {
namespace {

constexpr const char* kMakerKey = "SOFTWARE\\Quorvane";
constexpr const char* kDownloadFolder = "DOWNLOAD";
constexpr const char* kVersionValue = "Version";
// Buffer sizes of the values, terminator included; a longer value does not read.
constexpr std::size_t kNameSize = 41;
constexpr std::size_t kInstallPathSize = 256;

bool readProduct(const std::string& path, ProductRecord& out)
{
    RegistryKey key;
    if (!key.openUnderRoot(path, true))
        return false;
    char name[kNameSize];
    char installPath[kInstallPathSize];
    std::int32_t sku = 0;
    std::uint32_t version = 0;
    // All four values must read; on any failure `out` stays untouched and the caller skips the
    // subkey.
    if (!key.readText("Name", name, sizeof name) || !key.readInt("SKU", sku) ||
        !key.readUnsigned(kVersionValue, version) || !key.readText("InstallPath", installPath, sizeof installPath))
        return false;
    out.displayName = name;
    out.sku = sku;
    out.version = version;
    out.installPath = installPath;
    out.registryKey = path;
    return true;
}

}  // namespace

void InstalledProducts::loadInstalledProducts()
{
    records_.clear();
    RegistryKey maker;
    if (!maker.openUnderRoot(kMakerKey, true))
        return;
    std::string subkey;
    // Enumeration ends at the first index enumerateSubkey rejects; unreadable subkeys are skipped
    // without stopping it.
    for (std::size_t index = 0; maker.enumerateSubkey(index, subkey); ++index) {
        ProductRecord record;
        if (readProduct(std::string(kMakerKey) + "\\" + subkey, record))
            add(std::move(record));
    }
}

void InstalledProducts::add(ProductRecord record)
{
    deriveProductTraits(record);
    // push_front leaves the list in reverse enumeration order, so with a repeated sku find()
    // returns the record added last.
    records_.push_front(std::move(record));
}

ProductRecord* InstalledProducts::find(std::int32_t sku)
{
    for (auto& record : records_)
        if (record.sku == sku)
            return &record;
    return nullptr;
}

const ProductRecord* InstalledProducts::find(std::int32_t sku) const
{
    return const_cast<InstalledProducts*>(this)->find(sku);
}

std::string InstalledProducts::installDirectory() const
{
    const ProductRecord* client = find(ProductSku::Tavlo);
    return client ? directoryOf(client->installPath) : std::string();
}

std::string InstalledProducts::downloadDirectory() const
{
    const std::string install = installDirectory();
    // An empty install directory is returned as it is, so no "DOWNLOAD" path is built on an empty
    // base.
    return install.empty() ? install : joinPath(install, kDownloadFolder);
}

bool InstalledProducts::recordNewVersion(ProductRecord& record, const std::string& versionText)
{
    std::uint32_t version = 0;
    // An unparsable text changes nothing; otherwise the record keeps the new version even when the
    // key cannot be opened or written.
    if (!parseVersionText(versionText, version))
        return false;
    record.version = version;
    RegistryKey key;
    return key.openUnderRoot(record.registryKey, false) && key.writeUnsigned(kVersionValue, version);
}

}  // namespace tavlo

#pragma once

#include "update/ProductRecord.h"

#include <cstdint>
#include <list>
#include <string>

namespace tavlo {

// The products of Quorvane's installed on this machine, read from the subkeys of
// SOFTWARE\Quorvane below the machine-wide root.
class InstalledProducts {
public:
    // Empties the list and reads it again. A subkey enters only when its "Name", "SKU",
    // "Version" and "InstallPath" can all be read.
    void loadInstalledProducts();
    // Derives the record's traits and puts it at the head of the list.
    void add(ProductRecord record);

    const std::list<ProductRecord>& records() const { return records_; }
    ProductRecord* find(std::int32_t sku);
    const ProductRecord* find(std::int32_t sku) const;

    // The folder of the client's own program, "" when the client is not listed.
    std::string installDirectory() const;
    // installDirectory() with "DOWNLOAD" appended, "" when the client is not listed.
    std::string downloadDirectory() const;

    // Stores the new version in the record and as the "Version" value of its key.
    bool recordNewVersion(ProductRecord& record, const std::string& versionText);

private:
    std::list<ProductRecord> records_;
};

}  // namespace tavlo

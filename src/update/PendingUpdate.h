#pragma once

#include <cstdint>
#include <string>

namespace tavlo {

// One update as the server's version answer announced it.
struct PendingUpdate {
    bool required = false;
    bool isClient = false;       // the answer concerns the client itself
    std::string host;            // update server, without the leading ':'
    std::string remoteDir;
    std::string fileName;        // a plain name inside localDir
    std::string newVersionText;  // "major.minor" as the server wrote it
    std::uint32_t newVersion = 0;
    std::int32_t sku = 0;
    std::string productName;
    std::string localDir;        // the product's folder below the download directory
};

}  // namespace tavlo

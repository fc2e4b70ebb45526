/*
 * Formats the patch-failure line from a product label and the installed version, and appends it to
 * a log file opened for each call.
 */
#include "update/PatchErrorLog.h"

#include "update/ProductRecord.h"
#include "update/VersionNumber.h"

#include <cstdio>

namespace tavlo {
namespace {

const char* productLabel(std::int32_t sku)
{
    switch (sku) {
    case ProductSku::Larkspur:
        return "Larkspur v";
    case ProductSku::Duskfall:
        return "Duskfall v";
    case ProductSku::Ironvale:
        return "Ironvale v";
    default:
        // An unlisted sku gets no label, giving "Error updating 1.004".
        return "";
    }
}

}  // namespace

std::string patchErrorLine(std::int32_t sku, std::uint32_t installedVersion)
{
    char line[64];
    // %03u pads the minor part: major 1 and minor 4 for Ironvale give "Ironvale v1.004".
    std::snprintf(line, sizeof line, "Error updating %s%u.%03u\n", productLabel(sku),
                  static_cast<unsigned>(versionMajor(installedVersion)),
                  static_cast<unsigned>(versionMinor(installedVersion)));
    return line;
}

bool appendPatchError(const std::string& path, std::int32_t sku, std::uint32_t installedVersion)
{
    std::FILE* file = std::fopen(path.c_str(), "a");
    if (!file)
        return false;
    const std::string line = patchErrorLine(sku, installedVersion);
    bool written = std::fwrite(line.data(), 1, line.size(), file) == line.size();
    // The file is closed even after a short write; success needs both the full write and the
    // close.
    return std::fclose(file) == 0 && written;
}

}  // namespace tavlo

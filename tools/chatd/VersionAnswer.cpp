/*
 * Builds the one-line verchk reply for a product from the configured table. The table's version is
 * offered only when its entry names an update and that version is newer than the installed one.
 */
#include "VersionAnswer.h"

#include "ProductVersion.h"

namespace chatd {
namespace {

// An empty field becomes "-" so that no word drops out of the space-separated reply.
std::string field(const std::string& value) { return value.empty() ? "-" : value; }

}  // namespace

std::string versionAnswer(const std::map<int, VersionEntry>& table, int product, std::uint32_t installed)
{
    std::string host = "-", folder = "-", file = "-";
    std::string version = versionText(installed);
    std::string flag = "NONE";
    auto found = table.find(product);
    if (found != table.end()) {
        const VersionEntry& entry = found->second;
        host = field(entry.host);
        folder = field(entry.folder);
        file = field(entry.file);
        std::uint32_t offered = 0;
        // The versions are compared as parsed numbers; a table version that does not parse leaves
        // the reply at the installed version with NONE.
        if (entry.update != UpdateKind::None && parseVersionText(entry.version, offered) && offered > installed) {
            version = entry.version;
            flag = entry.update == UpdateKind::Required ? "REQ" : "OPT";
        }
    }
    return host + " " + folder + " " + file + " " + version + " " + std::to_string(product) + " " + flag;
}

}  // namespace chatd

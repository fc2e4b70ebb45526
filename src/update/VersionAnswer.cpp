/*
 * Splits the server's version answer into space-separated fields, converts the version and the
 * sku, and fills a PendingUpdate. namesStayInside then checks that the file and folder names
 * cannot lead outside the update folders.
 */
#include "update/VersionAnswer.h"

#include "platform/Paths.h"
#include "update/VersionNumber.h"

#include <charconv>
#include <vector>

namespace tavlo {
namespace {

constexpr std::size_t kFieldCount = 7;

// Fields are separated by spaces; like the server's own reader, runs of spaces count as one.
std::vector<std::string_view> splitFields(std::string_view text)
{
    std::vector<std::string_view> fields;
    std::size_t position = 0;
    // Stops after the seventh field, so anything after it is ignored.
    while (fields.size() < kFieldCount) {
        position = text.find_first_not_of(' ', position);
        if (position == std::string_view::npos)
            break;
        std::size_t end = text.find(' ', position);
        if (end == std::string_view::npos)
            end = text.size();
        fields.push_back(text.substr(position, end - position));
        position = end;
    }
    return fields;
}

bool parseSku(std::string_view text, std::int32_t& out)
{
    const char* end = text.data() + text.size();
    auto [stop, error] = std::from_chars(text.data(), end, out);
    // The whole field must be a number: "1020x" fails because parsing stops before its end.
    return error == std::errc() && stop == end;
}

}  // namespace

bool parseVersionAnswer(std::string_view text, PendingUpdate& out)
{
    std::vector<std::string_view> fields = splitFields(text);
    if (fields.size() < kFieldCount)
        return false;
    PendingUpdate update;
    std::string_view host = fields[1];
    // Splitting never yields an empty field, so front() has a character; a host of ":" alone
    // becomes empty and fails.
    if (host.front() == ':')
        host.remove_prefix(1);
    if (host.empty())
        return false;
    if (!parseVersionText(fields[4], update.newVersion) || !parseSku(fields[5], update.sku))
        return false;
    update.host = host;
    update.remoteDir = fields[2];
    update.fileName = fields[3];
    update.newVersionText = fields[4];
    // A flag of "REQUIRED" sets required; "OPT" or "RE" do not.
    update.required = fields[6].substr(0, 3) == "REQ";
    out = std::move(update);
    return true;
}

bool namesStayInside(const PendingUpdate& update)
{
    if (!isPlainFileName(update.fileName))
        return false;
    std::size_t start = 0;
    while (start <= update.remoteDir.size()) {
        std::size_t end = update.remoteDir.find_first_of("/\\", start);
        if (end == std::string::npos)
            end = update.remoteDir.size();
        // Only a segment that is exactly ".." fails: "a/../b" and "a\..\b" are rejected, while
        // "..." or "x.." pass.
        if (update.remoteDir.compare(start, end - start, "..") == 0)
            return false;
        start = end + 1;
    }
    return true;
}

}  // namespace tavlo

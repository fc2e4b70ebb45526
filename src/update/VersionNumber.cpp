/*
 * Parses "major.minor" text into a packed 32-bit version and formats a packed version back as
 * text, with a fixed minimum width for the minor part. readPart consumes one run of digits from
 * the front of the view, and parseVersionText checks the dot between the parts and that nothing
 * follows the minor part.
 */
#include "update/VersionNumber.h"

#include <cstdio>

namespace tavlo {
namespace {

constexpr std::uint32_t kPartLimit = 0xffff;

// Reads a run of decimal digits that fits one half of a packed version.
bool readPart(std::string_view& text, std::uint32_t& out)
{
    std::size_t length = 0;
    std::uint32_t value = 0;
    while (length < text.size() && text[length] >= '0' && text[length] <= '9') {
        value = value * 10 + static_cast<std::uint32_t>(text[length] - '0');
        // The check runs after every digit, so value is at most 655359 before it is tested and
        // cannot wrap; "65536" fails on its last digit.
        if (value > kPartLimit)
            return false;
        ++length;
    }
    if (length == 0)
        return false;
    out = value;
    text.remove_prefix(length);
    return true;
}

std::string formatVersion(const char* format, std::uint32_t packed)
{
    char text[32];
    std::snprintf(text, sizeof text, format, static_cast<unsigned>(versionMajor(packed)),
                  static_cast<unsigned>(versionMinor(packed)));
    return text;
}

}  // namespace

bool parseVersionText(std::string_view text, std::uint32_t& packed)
{
    std::uint32_t major = 0;
    std::uint32_t minor = 0;
    if (!readPart(text, major))
        return false;
    // A bare major such as "3" is accepted with minor 0.
    if (!text.empty()) {
        if (text.front() != '.')
            return false;
        text.remove_prefix(1);
        if (!readPart(text, minor) || !text.empty())
            return false;
    }
    packed = packVersion(major, minor);
    return true;
}

std::string formatClientVersion(std::uint32_t packed)
{
    return formatVersion("%u.%03u", packed);
}

std::string formatGameVersion(std::uint32_t packed)
{
    return formatVersion("%u.%02u", packed);
}

}  // namespace tavlo

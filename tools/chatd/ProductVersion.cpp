/*
 * Converts product versions between major.minor text and the packed number. parseVersionText
 * leaves packed untouched when it fails.
 */
#include "ProductVersion.h"

#include "TextUtil.h"

namespace chatd {

bool parseVersionText(std::string_view text, std::uint32_t& packed)
{
    // Splits at the first point, and each side must parse within 0 to 65535 so that it fits in 16
    // bits.
    std::size_t point = text.find('.');
    if (point == std::string_view::npos)
        return false;
    long long major = 0, minor = 0;
    if (!parseNumber(text.substr(0, point), 0, 0xFFFF, major) ||
        !parseNumber(text.substr(point + 1), 0, 0xFFFF, minor))
        return false;
    // For example, 2.15 packs as 2 << 16 | 15 = 131087, and versionText turns 131087 back into
    // 2.15.
    packed = static_cast<std::uint32_t>(major << 16 | minor);
    return true;
}

std::string versionText(std::uint32_t packed)
{
    return std::to_string(packed >> 16) + "." + std::to_string(packed & 0xFFFF);
}

}  // namespace chatd

#include "chatui/Banner.h"

namespace tavlo {

namespace {
constexpr int kFirstBannerBitmap = 340;
constexpr int kBannerCount = 4;
}  // namespace

int bannerBitmap(std::string_view text)
{
    std::size_t at = 0;
    while (at < text.size() && (text[at] == ' ' || text[at] == '\t'))
        ++at;
    bool negative = false;
    if (at < text.size() && (text[at] == '+' || text[at] == '-'))
        negative = text[at++] == '-';
    // Digits beyond the range of banners cannot bring the number back into it.
    int number = 0;
    for (; at < text.size() && text[at] >= '0' && text[at] <= '9' && number <= kBannerCount; ++at)
        number = number * 10 + (text[at] - '0');
    if (negative || number < 1 || number > kBannerCount)
        return 0;
    return kFirstBannerBitmap + number - 1;
}

}  // namespace tavlo

/*
 * Checks that version text parses into one 32-bit number with the major in the high 16 bits and
 * the minor in the low 16 bits. It also checks that malformed text is refused and that packed
 * numbers format back with a per-kind minimum number of minor digits.
 */
#include "update/VersionNumber.h"

#include <gtest/gtest.h>

namespace tavlo {
namespace {

TEST(VersionNumber, ParsesAndPacksMajorAndMinor)
{
    struct Case {
        const char* text;
        std::uint32_t packed;
    };
    // The minor is a whole number, not a decimal fraction: "1.4", "1.04" and "1.004" all give
    // 1*65536+4 = 65540, and "1.100" (65636) sorts above "1.99" (65635).
    const Case cases[] = {
        {"1.4", 65540},     {"1.04", 65540},   {"1.004", 65540}, {"2.0", 131072}, {"1.99", 65635},
        {"1.100", 65636},   {"0.0", 0},        {"2", 131072},    {"0.65535", 65535},
        {"65535.65535", 0xffffffffu},
    };
    for (const auto& c : cases) {
        // Seeded with 7 so a parse that reports success without writing the result still fails the
        // value check.
        std::uint32_t packed = 7;
        EXPECT_TRUE(parseVersionText(c.text, packed)) << c.text;
        EXPECT_EQ(packed, c.packed) << c.text;
    }
}

TEST(VersionNumber, RefusesTextThatIsNotTwoSixteenBitNumbers)
{
    // A minor of 65536 would silently carry into the major number.
    const char* texts[] = {"", ".", "1.", ".5", "1.2.3", "-1.0", "+1.0", "1.65536", "65536.0", "1,5",
                           " 1.0", "1.0 ", "1.0x", "99999999999.0", "1.99999999999"};
    for (const char* text : texts) {
        std::uint32_t packed = 7;
        EXPECT_FALSE(parseVersionText(text, packed)) << text;
        // A refused parse must leave the output untouched.
        EXPECT_EQ(packed, 7u) << text;
    }
}

TEST(VersionNumber, FormatsTheClientWithThreeAndGamesWithTwoMinorDigits)
{
    // Minors shorter than the minimum are zero-padded (three digits for the client, two for
    // games); longer ones print in full, as 1234 and 100 show.
    EXPECT_EQ(formatClientVersion(packVersion(1, 4)), "1.004");
    EXPECT_EQ(formatClientVersion(packVersion(2, 0)), "2.000");
    EXPECT_EQ(formatClientVersion(packVersion(3, 1234)), "3.1234");
    EXPECT_EQ(formatGameVersion(packVersion(1, 4)), "1.04");
    EXPECT_EQ(formatGameVersion(packVersion(1, 99)), "1.99");
    EXPECT_EQ(formatGameVersion(packVersion(1, 100)), "1.100");
    EXPECT_EQ(formatGameVersion(0xffffffffu), "65535.65535");
}

}  // namespace
}  // namespace tavlo

#include "platform/TextBounds.h"

#include <gtest/gtest.h>

namespace tavlo::test {
namespace {

TEST(TextBoundsTest, CutNeverSplitsAUtf8Sequence)
{
    struct Case {
        std::string text;
        std::size_t maxBytes;
        std::size_t cut;
    };
    const Case cases[] = {
        {"abcdef", 4, 4},
        {"abc", 8, 3},
        {"ab\xc3\xa9z", 3, 2},              // inside a two-byte sequence
        {"ab\xc3\xa9z", 4, 4},              // just after it
        {"a\xe2\x82\xac", 2, 1},            // inside a three-byte sequence
        {"a\xe2\x82\xac", 3, 1},
        {"a\xf0\x9f\x98\x80z", 4, 1},       // inside a four-byte sequence
        {"ab\xe9z", 3, 3},                  // a single-byte code page letter is cut exactly
        {"ab\x80\x80\x80\x80z", 4, 4},      // stray continuation bytes are not a sequence
        {"ab\xc3" "z", 3, 3},               // a lead without its continuation neither
    };
    for (const Case& c : cases)
        EXPECT_EQ(utf8CutLength(c.text, c.maxBytes), c.cut) << c.text << " at " << c.maxBytes;
}

TEST(TextBoundsTest, FormattedLineThatDoesNotFitKeepsItsLineEnd)
{
    char out[16];
    EXPECT_EQ(formatBounded(out, sizeof out, "SAY %s\r\n", "hello"), 11u);
    EXPECT_STREQ(out, "SAY hello\r\n");

    EXPECT_EQ(formatBounded(out, sizeof out, "SAY %s\r\n", "a long text that overflows"), 15u);
    EXPECT_STREQ(out, "SAY a long te\r\n");

    // The cut backs off over a split sequence before the line end goes on.
    EXPECT_EQ(formatBounded(out, sizeof out, "SAY %s\r\n", "abcdefgh\xc3\xa9xyz"), 14u);
    EXPECT_STREQ(out, "SAY abcdefgh\r\n");

    EXPECT_EQ(formatBounded(out, sizeof out, "%s", "a long text that overflows"), 15u);
    EXPECT_STREQ(out, "a long text tha");
}

}  // namespace
}  // namespace tavlo::test

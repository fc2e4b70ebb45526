/*
 * Tests StringTable, which parses lines of a decimal id, a tab and a text into a lookup by id. It
 * decodes backslash escapes and caps each text at kMaxStringLength bytes without splitting a UTF-8
 * sequence. find reports whether an id is present. loadString and stringOrStandIn read the table
 * built into the program.
 */
#include "platform/StringTable.h"

#include <gtest/gtest.h>

namespace tavlo {
namespace {

// Gives "<missing>" when find fails, so absent ids compare as text.
std::string textOf(const StringTable& table, int id)
{
    std::string text;
    return table.find(id, text) ? text : "<missing>";
}

TEST(StringTableTest, ParsesLinesAndTurnsEscapesIntoBytes)
{
    StringTable table;
    table.parse("# comment\t1\tnot a line\n"
                "\n"
                "321\tWe are unable to connect. \\nPlease try again later.\n"
                "2\ta\\r\\nb\\tc\\\\n\\\\\n"
                "3\tC:\\Quorvane\\x and a trailing backslash\\\n"
                "4\t  spaces kept, tab\tinside kept  \r\n"
                "5\tlast line without an end");
    EXPECT_EQ(textOf(table, 321), "We are unable to connect. \nPlease try again later.");
    EXPECT_EQ(textOf(table, 2), "a\r\nb\tc\\n\\");
    EXPECT_EQ(textOf(table, 3), "C:\\Quorvane\\x and a trailing backslash\\");
    EXPECT_EQ(textOf(table, 4), "  spaces kept, tab\tinside kept  ");
    EXPECT_EQ(textOf(table, 5), "last line without an end");
    EXPECT_EQ(textOf(table, 1), "<missing>");
    EXPECT_EQ(table.size(), 5u);
}

TEST(StringTableTest, SkipsMalformedLinesAndKeepsTheFirstOfAnId)
{
    StringTable table;
    // Ids must be plain digits, with no sign or space, and at most 65535. Lines with an empty text
    // are skipped, and a repeated id keeps its first text, which leaves ids 9 and 65535.
    table.parse("no tab here\n"
                "\tno id\n"
                "12x\tid with letters\n"
                "-3\tnegative\n"
                "65536\ttoo large\n"
                "99999999999999999999\toverflow\n"
                " 7\tleading space\n"
                "8\t\n"
                "9\tfirst\n"
                "9\tsecond\n"
                "65535\tlargest\n");
    EXPECT_EQ(textOf(table, 9), "first");
    EXPECT_EQ(textOf(table, 65535), "largest");
    EXPECT_EQ(textOf(table, 8), "<missing>") << "an empty text is no text";
    EXPECT_EQ(table.size(), 2u);
}

TEST(StringTableTest, CutsLongTextsWithoutSplittingAUtf8Sequence)
{
    // The limit is 254 bytes: 300 x's are cut to kMaxStringLength, while 254 are kept. A
    // multi-byte character that would cross the limit is dropped whole, so 253 a's plus é keeps
    // 253 bytes, and 252 a's plus é keeps all 254. Bytes that are not UTF-8 are cut at the limit.
    const std::string a253(253, 'a');
    const std::string e = "\xC3\xA9";        // two bytes
    const std::string euro = "\xE2\x82\xAC";  // three bytes
    const struct {
        std::string text;
        std::string expected;
    } cases[] = {
        {std::string(300, 'x'), std::string(kMaxStringLength, 'x')},
        {std::string(254, 'x'), std::string(254, 'x')},
        {a253 + e, a253},                                   // would end after its first byte
        {std::string(252, 'a') + e + "zz", std::string(252, 'a') + e},
        {std::string(252, 'a') + euro, std::string(252, 'a')},
        {std::string(251, 'a') + euro + "z", std::string(251, 'a') + euro},
        {a253 + "\x80\x80\x80", a253 + "\x80"},             // not UTF-8: cut at the limit
    };
    for (const auto& c : cases) {
        StringTable table;
        table.parse("1\t" + c.text + "\n");
        EXPECT_EQ(textOf(table, 1), c.expected) << c.text.size() << " bytes";
    }
}

TEST(StringTableTest, ProgramTableIsLinkedIn)
{
    std::string text;
    // A failed loadString leaves text unchanged, for a missing id and for -1 alike.
    ASSERT_TRUE(loadString(302, text));
    EXPECT_EQ(text, "Error");
    ASSERT_TRUE(loadString(321, text));
    EXPECT_NE(text.find(" \nPlease"), std::string::npos) << "escapes are decoded";
    text = "unchanged";
    EXPECT_FALSE(loadString(1, text));
    EXPECT_FALSE(loadString(-1, text));
    EXPECT_EQ(text, "unchanged");
}

TEST(StringTableTest, StringOrStandInFallsBackToTheStandInText)
{
    // A missing id gives kInvalidStringText.
    EXPECT_EQ(stringOrStandIn(302), "Error");
    EXPECT_EQ(stringOrStandIn(1), kInvalidStringText);
}

}  // namespace
}  // namespace tavlo

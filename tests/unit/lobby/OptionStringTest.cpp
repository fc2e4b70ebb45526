/*
 * Tests the option-string helpers: OptionReader turns space-separated KEY=value text into items,
 * and honors quotes only for keys listed as quoted. OptionWriter builds such text within a size
 * limit. Parameterized cases feed text through itemsOf and compare the resulting "key|value"
 * pairs. Other tests cover reading word by word and number by number, four-character key matching,
 * leading-digit number parsing, splitting the sender from a payload, and whether a full writer
 * string fits the outgoing command line.
 */
#include "lobby/OptionString.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace tavlo::test {
namespace {

// Only SCEN values may be quoted here; a quote after any other key, such as PNAM in the cases
// below, stays part of the value.
constexpr std::array<std::string_view, 1> kQuoted = {"SCEN"};

// Collects every item the reader yields as key and value joined by '|', so one vector comparison
// checks both the order and the content of the items.
std::vector<std::string> itemsOf(std::string_view text)
{
    OptionReader reader(text, kQuoted);
    std::vector<std::string> items;
    OptionItem item;
    // next fills item and returns false once no further well-formed item remains, which ends the
    // loop; the malformed pieces never reach items.
    while (reader.next(item))
        items.push_back(std::string(item.key) + "|" + std::string(item.value));
    return items;
}

struct ReadCase {
    std::string text;
    std::vector<std::string> items;  // "key|value"
};

// Makes gtest name a failing parameter by its input text instead of by the raw bytes of the
// struct.
void PrintTo(const ReadCase& c, std::ostream* out) { *out << ::testing::PrintToString(c.text); }

class OptionReaderTest : public ::testing::TestWithParam<ReadCase> {};

TEST_P(OptionReaderTest, ReadsTheWellFormedItemsAndSkipsTheRest)
{
    EXPECT_EQ(itemsOf(GetParam().text), GetParam().items);
}

// Leading, repeated and trailing spaces only separate items; a value runs to the next space, so a
// second '=' stays in it, and a key longer than four characters is read whole.
INSTANTIATE_TEST_SUITE_P(Items, OptionReaderTest, ::testing::Values(
    ReadCase{"SIDE=1 COLR=2 ", {"SIDE|1", "COLR|2"}},
    ReadCase{"SIDE=1", {"SIDE|1"}},
    ReadCase{"  SIDE=1   COLR=2", {"SIDE|1", "COLR|2"}},
    ReadCase{"SIDE=1=2 ", {"SIDE|1=2"}},
    ReadCase{"SIDEWAYS=1 ", {"SIDEWAYS|1"}},
    ReadCase{"", {}},
    ReadCase{"   ", {}}));

// An empty value, an empty key, a bare word, or an unterminated or empty quote is dropped without
// disturbing its neighbors; an embedded NUL is ordinary data, so that input is built with an
// explicit length of 13.
INSTANTIATE_TEST_SUITE_P(Malformed, OptionReaderTest, ::testing::Values(
    ReadCase{"SIDE= COLR=2 ", {"COLR|2"}},
    ReadCase{"SIDE=1 COLR=", {"SIDE|1"}},
    ReadCase{"=5 SIDE=1", {"SIDE|1"}},
    ReadCase{"stray SIDE=1 word", {"SIDE|1"}},
    // A space ends an unquoted value: the rest of the name is a word of its own.
    ReadCase{"PNAM='a b' SIDE=1 ", {"PNAM|'a", "SIDE|1"}},
    ReadCase{"SCEN='unclosed SIDE=1 ", {"SIDE|1"}},
    ReadCase{"SIDE=1 SCEN='", {"SIDE|1"}},
    ReadCase{"SCEN='' SIDE=1", {"SIDE|1"}},
    ReadCase{std::string("SI\0E=1 COLR=2", 13), {std::string("SI\0E|1", 6), "COLR|2"}}));

// For the quoted key, the value is what lies between the quotes: ''Twice' yields Twice, text after
// a closing quote is skipped up to the next space, and an unquoted SCEN value is read like any
// other.
INSTANTIATE_TEST_SUITE_P(Quoted, OptionReaderTest, ::testing::Values(
    ReadCase{"SCEN='Big Map' SIDE=1 ", {"SCEN|Big Map", "SIDE|1"}},
    ReadCase{"SCEN=''Twice' SIDE=1", {"SCEN|Twice", "SIDE|1"}},
    ReadCase{"SCEN=plain SIDE=1", {"SCEN|plain", "SIDE|1"}},
    ReadCase{"SCEN='a'junk SIDE=1", {"SCEN|a", "SIDE|1"}},
    ReadCase{"PNAM='not quoted' SIDE=1", {"PNAM|'not", "SIDE|1"}}));

TEST(OptionReader, ReadsAStringAtAndJustOverTheCommandBufferToItsEnd)
{
    // One length a byte short of the command buffer and one of exactly its size, so the reader
    // shows no hidden limit at that length.
    for (const std::size_t length : {ServerConnection::kOutLineSize - 1, ServerConnection::kOutLineSize}) {
        // Each "SIDE=1 " takes 7 bytes, and 7 are reserved for the last item; for a length of 100,
        // before is 93 / 7 = 13.
        const std::size_t before = (length - 7) / 7;
        std::string text;
        for (std::size_t i = 0; i < before; ++i)
            text += "SIDE=1 ";
        text += "COLR=";
        // Pads with '7' up to the exact length, so the last value is a run of digits that reaches
        // the end of the text with no trailing space.
        text.resize(length, '7');
        const auto items = itemsOf(text);
        ASSERT_EQ(items.size(), before + 1);
        // The last value is what remains after the whole items and the 5 bytes of "COLR="; for a
        // length of 100 that is 100 - 91 - 5 = 4 sevens.
        EXPECT_EQ(items.back(), "COLR|" + std::string(length - before * 7 - 5, '7'));
    }
}

// nextWord yields every space-separated word in order, including bare words and empty values, and
// keeps quotes as written; the malformed items that next would skip are not skipped here.
TEST(OptionReader, ReadsWordsByPositionWithTheirValues)
{
    OptionReader reader("PNAM='a' SIDE=1  bare COLR= UCNT=07x");
    std::vector<std::string> words;
    OptionItem word;
    while (reader.nextWord(word))
        words.push_back(std::string(word.key) + "|" + std::string(word.value));
    EXPECT_EQ(words, (std::vector<std::string>{"PNAM|'a'", "SIDE|1", "bare|", "COLR|", "UCNT|07x"}));

    // Each nextNumber takes one word: PNAM's 'a' has no leading digit and gives 0, SIDE gives 1,
    // the bare word and the empty COLR give nullopt, 07x gives 7, CRED's value exceeds 32 bits,
    // and the call past the end gives nullopt.
    OptionReader numbers("PNAM='a' SIDE=1 bare COLR= UCNT=07x CRED=4294967296");
    EXPECT_EQ(numbers.nextNumber(), 0);
    EXPECT_EQ(numbers.nextNumber(), 1);
    EXPECT_EQ(numbers.nextNumber(), std::nullopt);
    EXPECT_EQ(numbers.nextNumber(), std::nullopt);
    EXPECT_EQ(numbers.nextNumber(), 7);
    EXPECT_EQ(numbers.nextNumber(), std::nullopt);
    EXPECT_EQ(numbers.nextNumber(), std::nullopt);
}

TEST(OptionCodes, KeysAreComparedOnTheirFirstFourCharacters)
{
    struct Case {
        std::string_view key, code;
        bool matches;
    };
    // Only the first four characters of a key count, and the key must be at least that long; a
    // shorter code such as AI must match the key exactly, and case matters.
    for (const Case& c : {Case{"SIDE", "SIDE", true}, Case{"SIDEX", "SIDE", true}, Case{"SID", "SIDE", false},
                          Case{"side", "SIDE", false}, Case{"SIDF", "SIDE", false}, Case{"", "SIDE", false},
                          Case{"AI", "AI", true}, Case{"AIR", "AI", false}, Case{"A", "AI", false}})
        EXPECT_EQ(keyMatches(c.key, c.code), c.matches) << c.key << " against " << c.code;

    // With a duplicated code, findCode returns the first matching index; SIDEKICK matches at 1
    // through its first four characters.
    constexpr std::array<std::string_view, 3> codes = {"PNAM", "SIDE", "SIDE"};
    EXPECT_EQ(findCode("SIDEKICK", codes), 1u);
    EXPECT_EQ(findCode("SIDS", codes), std::nullopt);
}

TEST(OptionNumbers, ReadLeadingDigitsAndRefuseWhatDoesNotFit32Bits)
{
    struct Case {
        std::string_view value;
        std::optional<std::int32_t> number;
    };
    // Digits are read from the start and the rest is ignored; text with no leading digit,
    // including a minus sign or empty text, gives 0; leading zeros do not count towards the limit,
    // and anything above 2147483647 gives nullopt.
    for (const Case& c : {Case{"12", 12}, Case{"12abc", 12}, Case{"abc", 0}, Case{"", 0}, Case{"-3", 0},
                          Case{"007", 7}, Case{"000000000000000000000001", 1}, Case{"2147483647", 2147483647},
                          Case{"2147483648", std::nullopt}, Case{"99999999999999999999", std::nullopt}})
        EXPECT_EQ(optionNumber(c.value), c.number) << c.value;
}

TEST(OptionSender, SplitsTheSenderFromThePayload)
{
    std::string_view sender, payload;
    // The sender is the text before the first space and the payload is everything after it,
    // trailing space kept; text without a space is all sender, and an empty sender fails.
    ASSERT_TRUE(splitSender("anna SIDE=1 COLR=2 ", sender, payload));
    EXPECT_EQ(sender, "anna");
    EXPECT_EQ(payload, "SIDE=1 COLR=2 ");
    ASSERT_TRUE(splitSender("anna", sender, payload));
    EXPECT_EQ(payload, "");
    EXPECT_FALSE(splitSender("", sender, payload));
    EXPECT_FALSE(splitSender(" SIDE=1", sender, payload));
}

TEST(OptionWriter, WritesItemsEachWithOneSpaceAndLeavesMissingTextsOut)
{
    OptionWriter writer;
    // Each item is followed by one space; addText with empty text writes nothing, while a quoted
    // empty value still appears as ''.
    writer.addQuoted("PNAM", "ann");
    writer.add("SIDE", 0);
    writer.addText("UCNT", "06");
    writer.addText("TLVL", "");
    writer.add("CRED", -5);
    EXPECT_EQ(writer.text(), "PNAM='ann' SIDE=0 UCNT=06 CRED=-5 ");
    EXPECT_EQ(singleOption("COLR", 4), "COLR=4");
    EXPECT_EQ(singleQuotedOption("SCEN", "My Map"), "SCEN='My Map'");
    EXPECT_EQ(singleQuotedOption("SCEN", ""), "SCEN=''");
    // A value of kOptionItemSize characters is too long for one item, so the helper returns empty
    // text instead of a cut item.
    EXPECT_EQ(singleQuotedOption("SCEN", std::string(kOptionItemSize, 'n')), "");
}

TEST(OptionWriter, StopsAtTheFirstItemThatDoesNotFitSoNoPositionIsSkipped)
{
    // At a limit of 14, both 7-byte items fit exactly; at 13 the second does not fit, and later
    // items are refused too, even "A=1 ", which would fit.
    OptionWriter exact(14);
    exact.add("SIDE", 1);
    exact.add("COLR", 2);
    EXPECT_EQ(exact.text(), "SIDE=1 COLR=2 ");

    OptionWriter tight(13);
    tight.add("SIDE", 1);
    tight.add("COLR", 2);
    tight.add("A", 1);
    EXPECT_EQ(tight.text(), "SIDE=1 ");

    OptionWriter longItem;
    // A first item too long for kOptionItemSize stops the writer at once, so the text stays empty.
    longItem.addQuoted("PNAM", std::string(kOptionItemSize, 'n'));
    longItem.add("SIDE", 1);
    EXPECT_EQ(longItem.text(), "");
}

TEST(OptionWriter, AFullStringFitsTheCommandLineForTheLongestTarget)
{
    OptionWriter writer;
    // Each item is 13 bytes with its space, and 200 of them far exceed the default limit, so the
    // writer fills up to that limit and stops.
    for (int i = 0; i < 200; ++i)
        writer.add("CRED", 1000000 + i);
    // The longest gameopt command: a target of the maximum identity length, the full option text
    // and CR LF.
    const std::string line = "gameopt " + std::string(ServerConnection::kMaxIdentityLength, '#') + " :" +
                             writer.text() + "\r\n";
    EXPECT_LE(line.size(), ServerConnection::kOutLineSize - 1);
    // The line must fit the buffer with room for a terminating byte, yet come within one 13-byte
    // item of it, so the default limit leaves no room wasted.
    EXPECT_GT(line.size(), ServerConnection::kOutLineSize - 1 - 13);
}

}  // namespace
}  // namespace tavlo::test

#include "chatui/WordFilter.h"

#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <string>

namespace tavlo {
namespace {

class WordFilterTest : public test::TestEnvironment {
protected:
    // Writes rules the way the file stores them: every byte raised by 10; "\n" is the line end.
    void loadRules(const std::string& rules)
    {
        std::string stored;
        for (char c : rules)
            stored += c == '\n' ? '\n' : static_cast<char>(c + 10);
        writeFile(path(WordFilter::kFileName), stored);
        ASSERT_TRUE(filter.loadFromDirectory(root()));
    }

    WordFilter filter;
};

TEST_F(WordFilterTest, MaskBlanksEveryWordThatHoldsAPhraseAndKeepsTheRest)
{
    loadRules("dar\n");
    std::string text = "You DARned darling, fine day\r\n";

    EXPECT_TRUE(filter.apply(text, WordFilter::kMaskPass));

    // The word runs to the next white space, so the comma goes with it.
    EXPECT_EQ(text, "You @%#!&* @%#!&*{! fine day\r\n");
}

TEST_F(WordFilterTest, ReplacementOverwritesTheWordInPlace)
{
    loadRules("heck gosh\nab xyzxyz\n");
    const struct {
        std::string text;
        std::string filtered;
        bool changed;
    } cases[] = {
        {"what the heck man", "what the gosh man", true},
        {"HECK", "gosh", true},
        {"ab cd", "xy cd", true},  // a replacement longer than its word is cut to the word
        {"nothing here", "nothing here", false},
        {"fine\nheck", "fine\nheck", false},  // the pass ends at the first line feed
    };
    for (const auto& c : cases) {
        std::string text = c.text;
        EXPECT_EQ(filter.apply(text, WordFilter::kReplacePass), c.changed) << c.text;
        EXPECT_EQ(text, c.filtered);
    }
}

TEST_F(WordFilterTest, PassesRunOnlyWhenAsked)
{
    loadRules("heck gosh\ndar\n");
    std::string masked = "heck darn";
    std::string replaced = "heck darn";
    std::string both = "heck darn";

    filter.apply(masked, WordFilter::kMaskPass);
    filter.apply(replaced, WordFilter::kReplacePass);
    filter.apply(both, WordFilter::kMaskPass | WordFilter::kReplacePass);

    EXPECT_EQ(masked, "heck @%#!");
    EXPECT_EQ(replaced, "gosh darn");
    EXPECT_EQ(both, "gosh @%#!");
}

TEST_F(WordFilterTest, EmptyFilterOrEmptyTextChangesNothing)
{
    std::string text = "anything at all";
    EXPECT_FALSE(filter.apply(text, WordFilter::kMaskPass | WordFilter::kReplacePass));
    EXPECT_EQ(text, "anything at all");

    loadRules("a\n");
    std::string empty;
    EXPECT_FALSE(filter.apply(empty, WordFilter::kMaskPass | WordFilter::kReplacePass));
    EXPECT_TRUE(empty.empty());
}

TEST_F(WordFilterTest, LoadingFollowsTheLinesOfTheFile)
{
    // A line of 100 characters is read as a piece of 69 and a piece of 31; the empty line is
    // skipped; a repeated key is kept once; the last line has no line end and is lost.
    loadRules(std::string(100, 'q') + "\n\nheck gosh\nheck darn\nlast");

    EXPECT_EQ(filter.maskCount(), 2u);
    EXPECT_EQ(filter.replacementCount(), 1u);
    std::string text = "heck last";
    filter.apply(text, WordFilter::kMaskPass | WordFilter::kReplacePass);
    EXPECT_EQ(text, "gosh last");
}

TEST_F(WordFilterTest, CrLfEndsALineLikeLf)
{
    // Line ends as a Windows editor writes them, raw like LF. The 68-byte phrase fills a read of
    // 69 bytes with its CR; the 69-byte one leaves its CR LF to the next read.
    const std::string longest = std::string(68, 'q') + "x";
    std::string stored;
    for (const std::string& rule : {std::string("dar"), longest.substr(1), longest, std::string("heck gosh")}) {
        for (char c : rule)
            stored += static_cast<char>(c + 10);
        stored += "\r\n";
    }
    filter.loadRules(stored);

    EXPECT_EQ(filter.maskCount(), 3u);
    EXPECT_EQ(filter.replacementCount(), 1u);
    std::string text = "darn heck " + longest.substr(1);
    filter.apply(text, WordFilter::kMaskPass | WordFilter::kReplacePass);
    std::string masked;
    for (std::size_t i = 0; i < 68; ++i)
        masked += "@%#!&*{!/^"[i % 10];
    EXPECT_EQ(text, "@%#! gosh " + masked);
}

TEST_F(WordFilterTest, MissingFileLeavesTheFilterEmpty)
{
    loadRules("heck gosh\n");
    EXPECT_FALSE(filter.load(path("absent.cfg")));
    EXPECT_EQ(filter.replacementCount(), 0u);
    EXPECT_EQ(filter.maskCount(), 0u);
}

TEST_F(WordFilterTest, PhraseMadeOfMaskCharactersStillEnds)
{
    loadRules("@%#\n");
    std::string text = "a@%#b ok @%#";

    EXPECT_TRUE(filter.apply(text, WordFilter::kMaskPass));

    EXPECT_EQ(text, "@%#!& ok @%#");
}

TEST_F(WordFilterTest, WordLongerThanTheMaskPatternKeepsItsLength)
{
    loadRules("bad\n");
    std::string text = std::string(300, 'x') + "bad tail";

    filter.apply(text, WordFilter::kMaskPass);

    std::string expected;
    for (std::size_t i = 0; i < 303; ++i)
        expected += "@%#!&*{!/^"[i % 10];
    EXPECT_EQ(text, expected + " tail");
}

TEST_F(WordFilterTest, HugeRulesFileIsBounded)
{
    std::string rules;
    for (std::size_t i = 0; i < WordFilter::kRuleLimit + 1000; ++i)
        rules += "w" + std::to_string(i) + "\n";
    loadRules(rules);

    EXPECT_EQ(filter.maskCount(), WordFilter::kRuleLimit);
}

TEST_F(WordFilterTest, TextEndsAtItsFirstNul)
{
    loadRules("bad\n");
    std::string text("fine\0bad", 8);

    EXPECT_FALSE(filter.apply(text, WordFilter::kMaskPass));
    EXPECT_EQ(text, std::string("fine\0bad", 8));
}

}  // namespace
}  // namespace tavlo

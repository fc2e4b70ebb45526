/*
 * Checks the word-list reader, the encoding of its rules as the chat client's filter loads them,
 * the installed rules file, and the command-line program that turns a list into a rules file.
 * readWordList yields either rules or an error naming the line, and encodeRules output goes
 * straight into WordFilter::loadRules. The program is run as a child and reaped within
 * kProgramTimeoutMs.
 */
#include "RulesFile.h"
#include "WordList.h"

#include "chatui/WordFilter.h"
#include "platform/Process.h"
#include "support/ChildProcess.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace tavlo {
namespace {

using filterrules::readWordList;

constexpr int kProgramTimeoutMs = 10000;

// What the client's mask pass writes over a word of `length` bytes.
std::string masked(std::size_t length)
{
    // Each byte position takes the next character of a ten-character cycle, so masked(6) is the
    // first six characters of the pattern, as the installed-file test expects.
    std::string text;
    for (std::size_t i = 0; i < length; ++i)
        text += "@%#!&*{!/^"[i % 10];
    return text;
}

TEST(WordListTest, LinesBecomeRulesOrRefuseTheList)
{
    const std::string tooLong(filterrules::kMaxRuleBytes + 1, 'q');
    // Comment and blank lines are dropped, lines are trimmed, a trailing carriage return is
    // removed and inner runs of spaces shrink to one. Exactly kMaxRuleBytes is accepted and one
    // byte more refuses the whole list. Empty text gives no rules and no error.
    const struct {
        std::string text;
        std::vector<std::string> rules;
        std::string error;
    } cases[] = {
        {"# comment\n\n  grim  \r\nheck   gosh\r\nlast", {"grim", "heck gosh", "last"}, ""},
        {std::string(filterrules::kMaxRuleBytes, 'q') + "\n", {std::string(filterrules::kMaxRuleBytes, 'q')}, ""},
        {"fine\n" + tooLong + "\n", {}, "line 2: the rule is longer than 68 bytes"},
        {"heck\tgosh\n", {}, "line 1: the rule holds a control character or a tab"},
        {"bad\x01word\n", {}, "line 1: the rule holds a control character or a tab"},
        {"", {}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const filterrules::WordList list = readWordList(c.text);
        EXPECT_EQ(list.rules, c.rules);
        EXPECT_EQ(list.error, c.error);
    }
    // One line more than kMaxRules makes the last line the one named in the error.
    std::string many;
    for (std::size_t i = 0; i <= filterrules::kMaxRules; ++i)
        many += "w" + std::to_string(i) + "\n";
    EXPECT_EQ(readWordList(many).error, "line 4097: more than 4096 rules");
}

TEST(WordListTest, ClientReadsTheRulesAsTheListMeantThem)
{
    // longest plus "x" is exactly kMaxRuleBytes bytes, the largest rule allowed.
    const std::string longest(filterrules::kMaxRuleBytes - 1, 'q');
    const filterrules::WordList list = readWordList("grim\r\nheck  gosh\n" + longest + "x\nCAF\xc3\xa9\n");
    ASSERT_TRUE(list.error.empty());
    WordFilter filter;
    filter.loadRules(filterrules::encodeRules(list.rules));

    // The two-word line becomes the single replacement and the other three lines become masks.
    // Matching ignores ASCII case in both directions, and the mask covers bytes, so the two-byte é
    // makes "cafés" six bytes long.
    EXPECT_EQ(filter.maskCount(), 3u);
    EXPECT_EQ(filter.replacementCount(), 1u);
    std::string text = "so grimy, HECK caf\xc3\xa9s " + longest + "x end";
    filter.apply(text, WordFilter::kMaskPass | WordFilter::kReplacePass);
    EXPECT_EQ(text, "so " + masked(6) + " gosh " + masked(6) + " " + masked(longest.size() + 1) + " end");
}

TEST(InstalledRulesFileTest, CleansStrongWordsAndSoftensMildOnes)
{
    WordFilter filter;
    ASSERT_TRUE(filter.load(TAVLO_RULES_FILE));
    EXPECT_GT(filter.maskCount(), 0u);
    EXPECT_GT(filter.replacementCount(), 0u);
    std::string text = "Damn the shitty map again";
    EXPECT_TRUE(filter.apply(text, WordFilter::kMaskPass | WordFilter::kReplacePass));
    // The mild word is replaced, and the strong one is masked over its six bytes.
    EXPECT_EQ(text, "darn the @%#!&* map again");
}

class FilterRulesProgramTest : public test::TestEnvironment {
protected:
    int run(const std::string& list, const std::string& rules)
    {
        const pid_t pid = startProcess({TAVLO_FILTERRULES_PATH, list, rules});
        // Returns the child's exit status, or -1 when no process could be started.
        return pid > 0 ? test::reapChild(pid, kProgramTimeoutMs) : -1;
    }
};

TEST_F(FilterRulesProgramTest, WritesTheListOrNothing)
{
    writeFile(path("good.txt"), "grim\nheck gosh\n");
    ASSERT_EQ(run(path("good.txt"), path("nl.cfg")), 0);
    EXPECT_EQ(readFile(path("nl.cfg")), filterrules::encodeRules({"grim", "heck gosh"}));

    // A 100-byte rule refuses the list, and no output file may appear. A missing input and an
    // output folder that does not exist also end with exit 1.
    writeFile(path("bad.txt"), "grim\n" + std::string(100, 'q') + "\n");
    EXPECT_EQ(run(path("bad.txt"), path("other.cfg")), 1);
    EXPECT_FALSE(std::filesystem::exists(path("other.cfg")));
    EXPECT_EQ(run(path("missing.txt"), path("other.cfg")), 1);
    EXPECT_EQ(run(path("good.txt"), path("no-folder/nl.cfg")), 1);
}

}  // namespace
}  // namespace tavlo

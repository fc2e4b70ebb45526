/*
 * Tests NicknameList::join, which strips leading '@' and '+' marks from up to five selected names
 * and joins them with commas; with more than five it returns tooMany, and with none it returns
 * none. Also checks the text of the too-many message.
 */
#include "net/NicknameList.h"

#include <gtest/gtest.h>

namespace tavlo::test {
namespace {

using Names = std::vector<std::string>;

TEST(NicknameListTest, JoinsUpToFiveNamesWithoutTheirMarks)
{
    struct Case {
        Names selected;
        NicknameList::Result result;
        std::string joined;
    };
    const Case cases[] = {
        {{"@anna", "bob"}, NicknameList::Result::ok, "anna,bob"},
        {{"+carl"}, NicknameList::Result::ok, "carl"},
        {{"a", "@b", "+c", "d", "e"}, NicknameList::Result::ok, "a,b,c,d,e"},
        // Every leading mark goes, and only the leading ones.
        {{"@+x", "+@y", "b@c"}, NicknameList::Result::ok, "x,y,b@c"},
        {{"a", "b", "c", "d", "e", "f"}, NicknameList::Result::tooMany, ""},
        {{}, NicknameList::Result::none, ""},
    };
    for (const Case& c : cases) {
        // Starts with stale text, so the cases show that join overwrites its output and clears it
        // on tooMany and none.
        std::string joined = "left over";
        EXPECT_EQ(NicknameList::join(c.selected, joined), c.result);
        EXPECT_EQ(joined, c.joined);
    }
}

TEST(NicknameListTest, TooManyMessageNamesTheMaximum)
{
    std::string text;
    ASSERT_TRUE(NicknameList::tooManyMessage(text));
    EXPECT_EQ(text, "Too many people selected.  Maximum is 5.");
}

}  // namespace
}  // namespace tavlo::test

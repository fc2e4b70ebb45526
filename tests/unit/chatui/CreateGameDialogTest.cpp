/*
 * Tests the game creation dialog. It is built from a game type, a title name, the user's nickname,
 * a minimum and a maximum player limit, and an error callback. The setters take raw text. ok()
 * checks that text, reports at most one error id through the callback and puts a rejected number
 * field back to its limit. request() then holds the values that passed.
 */
#include "chatui/CreateGameDialog.h"

#include <gtest/gtest.h>

#include <vector>

namespace tavlo {
namespace {

class CreateGameDialogTest : public ::testing::Test {
protected:
    // Both limits are 2, so any other minimum or maximum is out of range. The callback collects
    // error ids so each test can see which check failed.
    CreateGameDialog dialog{1020, "Ironvale", "anna", 2, 2, [this](int id) { errors.push_back(id); }};
    std::vector<int> errors;
};

TEST_F(CreateGameDialogTest, OpensWithTheNicknamesGameAndTheProductsLimits)
{
    ASSERT_TRUE(dialog.valid());
    EXPECT_EQ(dialog.title(), "Create a game: Ironvale");
    // The channel name starts as the nickname followed by "'s_game", and the number fields start
    // as the limits written out as text.
    EXPECT_EQ(dialog.channelName(), "anna's_game");
    EXPECT_EQ(dialog.minText(), "2");
    EXPECT_EQ(dialog.maxText(), "2");
    dialog.setDescription("");
    ASSERT_TRUE(dialog.ok()) << "an empty description is accepted";
    EXPECT_EQ(dialog.request().description, "");
    EXPECT_EQ(dialog.request().minPlayers, 2);
    EXPECT_EQ(dialog.request().gameType, 1020);
}

TEST_F(CreateGameDialogTest, ChecksRunMinimumMaximumDescriptionAndRestoreTheNumber)
{
    // Each row gives the field texts, a description made of descriptionLength 'd' characters, the
    // single error id expected (0 when accepted) and the field texts read back after ok().
    const struct {
        const char* name;
        const char* min;
        const char* max;
        std::size_t descriptionLength;
        int error;  // 0: accepted
        const char* minAfter;
        const char* maxAfter;
    } cases[] = {
        {"minimum too small", "1", "9", 80, 401, "2", "9"},
        {"minimum not a number", "two", "2", 10, 401, "2", "2"},
        {"maximum too large", "2", "3", 80, 402, "2", "2"},
        {"maximum beyond any int", "2", "99999999999", 10, 402, "2", "2"},
        {"description too long", "2", "2", 71, 403, "2", "2"},
        {"description at its bound", "2", "2", 70, 0, "2", "2"},
    };
    // A fresh dialog per row keeps a field restored by one row from leaking into the next, and
    // errors is emptied for the same reason.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CreateGameDialog fresh{1020, "Ironvale", "anna", 2, 2, [this](int id) { errors.push_back(id); }};
        errors.clear();
        fresh.setMinText(c.min);
        fresh.setMaxText(c.max);
        fresh.setDescription(std::string(c.descriptionLength, 'd'));
        // Checking stops at the first failure. "minimum too small" also has maximum 9 and an
        // 80-character description, yet only 401 is reported; "maximum too large" with 80
        // characters reports only 402.
        EXPECT_EQ(fresh.ok(), c.error == 0);
        EXPECT_EQ(errors, c.error == 0 ? std::vector<int>{} : std::vector<int>{c.error});
        // Only the field that failed is restored: in "minimum too small" "1" goes back to "2",
        // while "9" stays because the maximum was never checked. Text too large for an int is
        // refused as well.
        EXPECT_EQ(fresh.minText(), c.minAfter);
        EXPECT_EQ(fresh.maxText(), c.maxAfter);
    }
}

TEST(CreateGameDialog, MinimumAboveMaximumPassesWithinTheLimitsAndTheNameIsCutToSixteen)
{
    // Limits 2 to 6. Any error callback fails the test, because every value here should pass.
    CreateGameDialog dialog{1001, "Larkspur", "anna", 2, 6, [](int) { ADD_FAILURE(); }};
    dialog.setMinText("5");
    dialog.setMaxText("3");
    dialog.setChannelName("a name, with spaces and more");
    // Each number is checked against the limits on its own, so a minimum of 5 above a maximum of 3
    // is accepted.
    ASSERT_TRUE(dialog.ok());
    EXPECT_EQ(dialog.request().minPlayers, 5);
    EXPECT_EQ(dialog.request().maxPlayers, 3);
    // The channel name is cut to its first 16 characters, and spaces and commas are kept.
    EXPECT_EQ(dialog.request().channelName, "a name, with spa");
}

}  // namespace
}  // namespace tavlo

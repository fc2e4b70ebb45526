/*
 * Checks three Larkspur dialogs without a lobby host. The create dialog builds a channel request
 * and keeps the site's player count within the channel's maximum and at one in a tournament. The
 * join dialog limits the players asked for. The player dialog walks through each further player at
 * the site, refusing taken or badly formed names, and takes AI files from a ScriptedUi. That
 * ScriptedUi answers file prompts from fileAnswers in order and records every box shown.
 */
#include "lobby/larkspur/LarkspurCreateDialog.h"
#include "lobby/larkspur/LarkspurJoinDialog.h"
#include "lobby/larkspur/LarkspurPlayerDialog.h"
#include "lobby/larkspur/LarkspurText.h"
#include "support/ScriptedUi.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tavlo::test {
namespace {

using Lines = std::vector<std::string>;
using PlayerType = LarkspurPlayerDialog::PlayerType;

TEST(LarkspurCreateDialogTest, StartsWithTheUsersChannelAndRoomForOthers)
{
    const LarkspurCreateDialog dialog("bob");
    EXPECT_EQ(dialog.request(), (LarkspurChannelRequest{"bob's_game", 2, 6, 1, false, ""}));
    // The site range runs from 1 to the channel maximum less one: 6 gives 1 to 5.
    EXPECT_EQ(dialog.sitePlayersRange(), (SpinRange{1, 5}));
}

// Each step: "tournament on|off", "max N", "site N".
struct LimitCase {
    Lines steps;
    SpinRange range;
    int maxPlayers;
    int sitePlayers;
};

void PrintTo(const LimitCase& c, std::ostream* out) { *out << ::testing::PrintToString(c.steps); }

class LarkspurCreateLimitsTest : public ::testing::TestWithParam<LimitCase> {};

TEST_P(LarkspurCreateLimitsTest, KeepTheSiteWithinTheChannelAndATournamentToOne)
{
    LarkspurCreateDialog dialog("bob");
    for (const std::string& step : GetParam().steps) {
        // The value is whatever follows the first space, e.g. "max 3" gives "3".
        const std::string value = step.substr(step.find(' ') + 1);
        if (step.starts_with("tournament"))
            dialog.setTournament(value == "on");
        else if (step.starts_with("max"))
            dialog.setMaxPlayers(std::stoi(value));
        else
            dialog.setSitePlayers(std::stoi(value));
    }
    EXPECT_EQ(dialog.sitePlayersRange(), GetParam().range);
    EXPECT_EQ(dialog.maxPlayers(), GetParam().maxPlayers);
    EXPECT_EQ(dialog.sitePlayers(), GetParam().sitePlayers);
    EXPECT_EQ(dialog.request().sitePlayers, GetParam().sitePlayers);
}

// Site values are clamped into the range (9 gives 5, 0 gives 1), and a tournament forces the range
// and site to 1. Turning a tournament off restores 1 to max-1 but leaves the site at 1. Lowering
// the maximum pulls the site down (5 with max 4 gives 3), and the maximum is kept between 2 and 6
// (9 gives 6, 1 gives 2).
INSTANTIATE_TEST_SUITE_P(Steps, LarkspurCreateLimitsTest, ::testing::Values(
    LimitCase{{"site 5"}, {1, 5}, 6, 5},
    LimitCase{{"site 9"}, {1, 5}, 6, 5},
    LimitCase{{"site 0"}, {1, 5}, 6, 1},
    LimitCase{{"site 4", "tournament on"}, {1, 1}, 6, 1},
    LimitCase{{"tournament on", "site 3"}, {1, 1}, 6, 1},
    LimitCase{{"tournament on", "max 3", "site 3"}, {1, 1}, 3, 1},
    LimitCase{{"tournament on", "max 3", "tournament off"}, {1, 2}, 3, 1},
    LimitCase{{"site 5", "max 4"}, {1, 3}, 4, 3},
    LimitCase{{"site 2", "max 2"}, {1, 1}, 2, 1},
    LimitCase{{"max 3", "max 6", "site 5"}, {1, 5}, 6, 5},
    LimitCase{{"max 9"}, {1, 5}, 6, 1},
    LimitCase{{"max 1", "site 3"}, {1, 1}, 2, 1}));

TEST(LarkspurCreateDialogTest, TheTopicKeepsAtMost254BytesWithoutSplittingACharacter)
{
    LarkspurCreateDialog dialog("bob");
    dialog.setTournament(true);
    // 253 bytes plus the two-byte "\xC3\xA9" would pass 254, so that character and everything
    // after it are dropped.
    dialog.setTopic(std::string(253, 'x') + "\xC3\xA9" + "tail");
    EXPECT_EQ(dialog.topic(), std::string(253, 'x'));
    dialog.setTopic("Friday night, house rules");
    EXPECT_EQ(dialog.request(), (LarkspurChannelRequest{"bob's_game", 2, 6, 1, true, "Friday night, house rules"}));
}

TEST(LarkspurJoinDialogTest, AsksForOneToFivePlayers)
{
    // Starts at 1 and clamps later values to 1 through 5: 7 becomes 5 and 0 becomes 1.
    LarkspurJoinDialog dialog;
    EXPECT_EQ(dialog.players(), 1);
    dialog.setPlayers(4);
    EXPECT_EQ(dialog.players(), 4);
    dialog.setPlayers(7);
    EXPECT_EQ(dialog.players(), 5);
    dialog.setPlayers(0);
    EXPECT_EQ(dialog.players(), 1);
}

class LarkspurPlayerDialogTest : public ::testing::Test {
protected:
    ScriptedUi ui;
    // Asks for two further players for the user "bob", with AI files chosen under the given game
    // folder.
    LarkspurPlayerDialog dialog{ui, 2, "bob", "/games/larkspur"};
};

TEST_F(LarkspurPlayerDialogTest, AsksEachPlayerAndKeepsTheComputerPlayersFiles)
{
    // Next is disabled until a name is entered, and its caption becomes Join on the last player.
    EXPECT_EQ(dialog.nextCaptionId(), LarkspurText::Next);
    EXPECT_FALSE(dialog.nextEnabled());
    EXPECT_FALSE(dialog.getAiEnabled());
    dialog.setName("Al");
    EXPECT_TRUE(dialog.nextEnabled());
    dialog.pressNext();
    EXPECT_EQ(dialog.current(), 1);
    EXPECT_EQ(dialog.name(), "");
    EXPECT_EQ(dialog.nextCaptionId(), LarkspurText::Join);

    dialog.setName("Robo");
    dialog.setType(PlayerType::Computer);
    EXPECT_TRUE(dialog.getAiEnabled());
    // A computer player cannot go on until an AI file is chosen.
    EXPECT_FALSE(dialog.nextEnabled());
    ui.fileAnswers = {"/games/larkspur/ai/first.ai", "/games/larkspur/ai/shark.ai"};
    dialog.getAi();
    EXPECT_EQ(dialog.aiPath(), "/games/larkspur/ai/first.ai");
    // Another type forgets the file.
    dialog.setType(PlayerType::Human);
    dialog.setType(PlayerType::Computer);
    EXPECT_EQ(dialog.aiPath(), "");
    dialog.getAi();
    dialog.pressNext();
    EXPECT_TRUE(dialog.closed());
    EXPECT_EQ(dialog.names(), (Lines{"Al", "Robo"}));
    // Human players keep an empty AI path at their position.
    EXPECT_EQ(dialog.aiPaths(), (Lines{"", "/games/larkspur/ai/shark.ai"}));
    EXPECT_TRUE(ui.boxes.empty());
}

struct NameCase {
    std::string name;
    Lines boxes;
};

void PrintTo(const NameCase& c, std::ostream* out) { *out << ::testing::PrintToString(c.name); }

class LarkspurPlayerNameTest : public LarkspurPlayerDialogTest, public ::testing::WithParamInterface<NameCase> {};

TEST_P(LarkspurPlayerNameTest, IsTakenOrRefusedWithABox)
{
    dialog.setName("Al");
    dialog.pressNext();
    dialog.setName(GetParam().name);
    dialog.pressNext();
    EXPECT_EQ(ui.boxTexts(), GetParam().boxes);
    // The dialog closes only when the last name is accepted; a refused name stays in the field and
    // is not added.
    EXPECT_EQ(dialog.closed(), GetParam().boxes.empty());
    if (!GetParam().boxes.empty()) {
        EXPECT_EQ(dialog.name(), GetParam().name);
        EXPECT_EQ(dialog.names(), (Lines{"Al"}));
    }
}

// Names clash regardless of letter case, both with earlier players and with the user's own nick,
// as "AL" and "Bob" show.
const Lines kTaken = {"Name conflict: That player name is already taken.\nPlease enter another."};
const Lines kCharacters = {"Error: A player name cannot contain ' or :\nPlease enter another."};

INSTANTIATE_TEST_SUITE_P(Names, LarkspurPlayerNameTest, ::testing::Values(
    NameCase{"Bo", {}},
    NameCase{"Al", kTaken},
    NameCase{"AL", kTaken},
    NameCase{"bob", kTaken},
    NameCase{"Bob", kTaken},
    NameCase{"O'Hara", kCharacters},
    NameCase{"Al:Bo", kCharacters}));

TEST_F(LarkspurPlayerDialogTest, ANameIsCutToTwelveBytesAndALongAiPathIsRefusedWhole)
{
    dialog.setName("Bartholomew the Bold");
    // Names are cut to twelve bytes, here keeping the trailing space.
    EXPECT_EQ(dialog.name(), "Bartholomew ");
    dialog.setType(PlayerType::Computer);
    // fits is 254 bytes long; one more byte makes the first answer too long, so it is refused
    // whole.
    const std::string fits = "/" + std::string(253, 'p');
    ui.fileAnswers = {fits + "x", fits, ""};
    dialog.getAi();
    EXPECT_EQ(dialog.aiPath(), "");
    EXPECT_EQ(ui.boxTexts(), (Lines{"Error: The path of that AI file is too long.\nPlease choose a file with a shorter path."}));
    dialog.getAi();
    EXPECT_EQ(dialog.aiPath(), fits);
    // Nothing chosen keeps the file.
    dialog.getAi();
    EXPECT_EQ(dialog.aiPath(), fits);
}

TEST(LarkspurPlayerDialogCountTest, AsksForAtMostTheFurtherPlayersASiteMayHave)
{
    ScriptedUi ui;
    // Zero or negative counts close the dialog at once, and a huge count is capped at four
    // players.
    EXPECT_TRUE(LarkspurPlayerDialog(ui, 0, "bob", "").closed());
    EXPECT_TRUE(LarkspurPlayerDialog(ui, -3, "bob", "").closed());
    EXPECT_EQ(LarkspurPlayerDialog(ui, 9999, "bob", "").count(), 4);
}

}  // namespace
}  // namespace tavlo::test

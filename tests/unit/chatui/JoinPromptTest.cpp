/*
 * Tests JoinPrompt::choose, which picks the channel to join from a saved rejoin name, from the
 * list selection or from a typed answer to a prompt. A bad typed name gets an error box and the
 * question is asked again. Prompts, queued answers and boxes all live in one ScriptedUi, because
 * the ErrorReporter shows its boxes through a host on that same ui.
 */
#include "ChannelFakes.h"

#include "chatui/JoinPrompt.h"

#include <gtest/gtest.h>

namespace tavlo {
namespace {

class JoinPromptTest : public ::testing::Test {
protected:
    // The fixture is not rejoining, has no saved name, and is currently in "#here".
    JoinChoice choose(std::vector<std::string> selected = {}, bool fromListClick = false)
    {
        return prompt.choose(305, false, "", selected, fromListClick, "#here");
    }
    std::vector<std::string> boxTexts() const
    {
        std::vector<std::string> texts;
        // Every box shown must be captioned "Error". The texts are collected in the order they
        // were shown.
        for (const auto& box : ui.boxes) {
            EXPECT_EQ(box.caption, "Error");
            texts.push_back(box.text);
        }
        return texts;
    }

    test::ScriptedUi ui;
    test::UiReporterHost host{ui};
    ErrorReporter errors{host};
    // Members are built in declaration order, so ui, host and errors exist before prompt takes
    // them.
    JoinPrompt prompt{ui, errors};
};

const std::string kBadName =
    "The channel name must not contain any spaces \nor commas and must be <= 15 chars long.";

TEST_F(JoinPromptTest, TypedNameOfSixteenCharactersGetsItsHash)
{
    // Sixteen characters are accepted and get a leading "#".
    ui.textAnswers = {"abcdefghijklmnop"};
    const JoinChoice choice = choose();
    EXPECT_TRUE(choice.proceed);
    EXPECT_EQ(choice.channel, "#abcdefghijklmnop");
    EXPECT_EQ(ui.prompts, std::vector<std::string>{"Enter the channel name"});
    EXPECT_TRUE(ui.boxes.empty());
}

TEST_F(JoinPromptTest, BadNamesAreRefusedAndTheQuestionRepeats)
{
    // Each of the three bad answers costs one box and one new prompt, four prompts in all. An
    // answer that already starts with "#" gets no second hash.
    ui.textAnswers = {"two words", "a,b", "evil\r\nQUIT", "#ok"};
    const JoinChoice choice = choose();
    EXPECT_TRUE(choice.proceed);
    EXPECT_EQ(choice.channel, "#ok");
    EXPECT_EQ(boxTexts(), std::vector<std::string>(3, kBadName));
    EXPECT_EQ(ui.prompts.size(), 4u);
}

TEST_F(JoinPromptTest, AcceptableNames)
{
    // The bound is sixteen characters: seventeen is refused, and so is a tab, like a space.
    EXPECT_TRUE(isAcceptableChannelName("abcdefghijklmnop"));
    EXPECT_FALSE(isAcceptableChannelName("abcdefghijklmnopq"));
    EXPECT_FALSE(isAcceptableChannelName("tab\there"));
}

TEST_F(JoinPromptTest, CancelOrEmptyAnswerJoinsNothing)
{
    ui.textAnswers = {""};
    EXPECT_FALSE(choose().proceed);
    // Once the queue is empty the scripted prompt is cancelled. Neither an empty answer nor a
    // cancel shows a box.
    EXPECT_FALSE(choose().proceed);  // no answer queued: the prompt is cancelled
    EXPECT_TRUE(ui.boxes.empty());
}

TEST_F(JoinPromptTest, ListSelectionDecidesWithoutAsking)
{
    // A single selected entry is joined with a "#" added and no prompt.
    JoinChoice one = choose({"lobby"});
    EXPECT_TRUE(one.proceed);
    EXPECT_EQ(one.channel, "#lobby");

    // Two selected entries and a click with nothing selected are both refused, yet only one box
    // appears across the two.
    EXPECT_FALSE(choose({"lobby", "talk"}).proceed);
    EXPECT_FALSE(choose({}, true).proceed);  // a click with nothing selected
    EXPECT_TRUE(ui.prompts.empty());
    EXPECT_EQ(boxTexts(), std::vector<std::string>{"You can only join one channel at a time."});
}

TEST_F(JoinPromptTest, CurrentChannelIsRefusedAndRejoinUsesTheSavedName)
{
    // "HERE" matches the current "#here" even though the case differs and the hash is missing.
    EXPECT_FALSE(choose({"HERE"}).proceed);
    EXPECT_EQ(boxTexts(), std::vector<std::string>{"You are already in that channel!"});

    // While rejoining, the saved name wins over the list selection, and the caller is told to
    // clear that selection.
    const JoinChoice rejoin = prompt.choose(305, true, "#game1", {"lobby"}, false, "");
    EXPECT_TRUE(rejoin.proceed);
    EXPECT_EQ(rejoin.channel, "#game1");
    EXPECT_TRUE(rejoin.clearListSelection);
}

}  // namespace
}  // namespace tavlo

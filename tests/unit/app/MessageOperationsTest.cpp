/*
 * Tests MessageOperations, which shows string-table messages as boxes, as notices in the chat
 * display, and as the status text. The fixture wires a manual loop whose message handler records
 * every posted message, a scripted UI, and the output chain of display, filter and log. It also
 * adds a lines hold and a flag that tells MessageOperations whether the lobby is open.
 */
#include "app/frontend/MessageOperations.h"
#include "app/common/LinesHold.h"
#include "chatui/ChatOutput.h"
#include "net/Messages.h"
#include "platform/ManualLoop.h"
#include "support/ScriptedUi.h"

#include <gtest/gtest.h>

namespace tavlo::test {
namespace {

// An id the tests expect to have no text, so each operation falls back to its own error text.
constexpr int kMissingId = 65000;

class MessageOperationsTest : public ::testing::Test {
protected:
    MessageOperationsTest()
    {
        loop.setMessageHandler([this](unsigned message, std::uintptr_t, std::intptr_t) {
            posted.push_back(message);
        });
    }

    ManualLoop loop;
    ScriptedUi ui;
    MessageDisplay display;
    WordFilter filter;
    ChannelLog log{ui, "Quorvane Chat"};
    ChatOutput output{display, filter, log};
    bool lobbyOpen = false;
    std::vector<unsigned> posted;
    LinesHold hold{loop};
    // The lambda reads lobbyOpen at each call, so a test can flip the flag between messages.
    MessageOperations messages{ui, hold, output, [this] { return lobbyOpen; }};
};

TEST_F(MessageOperationsTest, MissingTextsStandInWithTheirOwnText)
{
    messages.showMessage(kMissingId, 302);
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_EQ(ui.boxes[0].text, "Invalid string in string table");
    EXPECT_EQ(ui.boxes[0].caption, "Error");
    EXPECT_EQ(ui.boxes[0].icon, MessageIcon::Exclamation);

    // A missing status text is reported through a box and leaves the status empty.
    messages.setStatus(kMissingId);
    ASSERT_EQ(ui.boxes.size(), 2u);
    EXPECT_EQ(ui.boxes[1].text, "String Resources not available");
    EXPECT_EQ(messages.statusText(), "");
}

TEST_F(MessageOperationsTest, BoxWhileLobbyOpenHoldsDispatchAndPostsLinesReady)
{
    std::vector<bool> heldDuringBox;
    ui.whileBoxShown = [&] { heldDuringBox.push_back(hold.held()); };
    messages.showMessage(339, 302);
    lobbyOpen = true;
    messages.showMessage(339, 302);
    EXPECT_EQ(heldDuringBox, (std::vector<bool>{false, true}));
    EXPECT_FALSE(hold.held());
    // Releasing the hold posts kLinesReadyMessage, which is seen only once the loop runs; the
    // first box, shown with the lobby closed, posted nothing.
    loop.runUntilIdle();
    EXPECT_EQ(posted, (std::vector<unsigned>{kLinesReadyMessage}));
    // A ready text is shown without the hold.
    messages.showMessageText("ready", 302);
    EXPECT_EQ(heldDuringBox.back(), false);
}

TEST_F(MessageOperationsTest, NoticeGoesToTheDisplayWithABeep)
{
    messages.showNotice(339, 302);
    ASSERT_EQ(display.lineCount(), 1u);
    EXPECT_EQ(display.line(0).text, "That nickname is in use, please select another.\n");
    EXPECT_EQ(display.line(0).colour, ColourSlot::Info);
    EXPECT_EQ(ui.beeps, 1);
    EXPECT_TRUE(ui.boxes.empty());
}

TEST_F(MessageOperationsTest, StatusRemembersAndRestores)
{
    // Restoring with nothing remembered leaves the text empty; kRemember then saves Connected.
    // from 349 so that kRestore can bring it back after 351.
    messages.setStatus(MessageOperations::kRestore);
    EXPECT_EQ(messages.statusText(), "");
    messages.setStatus(349);
    messages.setStatus(MessageOperations::kRemember);
    messages.setStatus(351);
    EXPECT_EQ(messages.statusText(), "Not connected.");
    messages.setStatus(MessageOperations::kRestore);
    EXPECT_EQ(messages.statusText(), "Connected.");
}

}  // namespace
}  // namespace tavlo::test

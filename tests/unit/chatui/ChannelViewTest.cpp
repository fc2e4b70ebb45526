/*
 * Tests for ChannelView, which checks and sends typed text, private messages and actions, echoes
 * them on the display and drives pausing, logging and info lines. The fixture builds the real
 * ChatOutput, MessageDisplay, ChannelLog and ErrorReporter over the fakes, and listens to the
 * display so every shown line is appended to the session's event list as "shown <text>". The order
 * of sends, notification switches and shown lines can therefore be checked in a single list. The
 * members are declared in dependency order, since each is built from the ones above it.
 */
#include "chatui/ChannelView.h"

#include "ChannelFakes.h"
#include "platform/StringTable.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tavlo {
namespace {

// Loads a string table entry and flags a failed load with its id, so a test compares against the
// table text instead of a copy of it.
std::string text(int id)
{
    std::string out;
    EXPECT_TRUE(loadString(id, out)) << id;
    return out;
}

class ChannelViewTest : public test::TestEnvironment, public MessageDisplayListener, public ChannelViewListener {
protected:
    void SetUp() override
    {
        TestEnvironment::SetUp();
        // The log writes into the test's own directory, which TestEnvironment::SetUp prepares
        // first.
        log.setDirectory(root());
        display.setListener(this);
        view.setListener(this);
    }

    // Appends the newest line as a "shown" event, so shown lines interleave with the session's own
    // events.
    void linesAppended(std::size_t) override { session.events.push_back("shown " + display.line(display.lineCount() - 1).text); }
    void oldestLinesRemoved(std::size_t) override {}
    void cleared() override {}
    void inputLineChanged() override {}
    void focusMoved(FocusTarget target) override { focus = target; }

    std::vector<std::string> shownTexts() const { return test::shownTexts(display); }

    test::ScriptedUi ui;
    test::UiReporterHost host{ui};
    ErrorReporter errors{host};
    test::FakeSession session;
    test::FakeSelection selection;
    MessageDisplay display;
    WordFilter filter;
    ChannelLog log{ui, "Quorvane Chat"};
    ChatOutput output{display, filter, log};
    ChannelView view{output, session, selection, ui, errors};
    FocusTarget focus = FocusTarget::InputLine;
};

TEST_F(ChannelViewTest, TypedTextRules)
{
    const std::string longText(300, 'a');
    const struct {
        const char* name;
        bool connected;
        bool inChannel;
        std::vector<std::string> selected;
        std::string typed;
        std::vector<std::string> sent;
        int boxTextId;
        std::string inputAfter;
    } cases[] = {
        {"not connected", false, true, {}, "hi", {}, 301, "hi"},
        {"not in a channel", true, false, {}, "hi", {}, 303, "hi"},
        {"empty input", true, true, {}, "", {}, 0, ""},
        {"only white space", true, true, {}, "   \t", {}, 0, ""},
        {"to the channel", true, true, {}, "hello  ", {"say hello"}, 0, ""},
        {"long text", true, true, {}, longText, {"say " + longText.substr(0, 200)}, 0, ""},
        {"line ends inside", true, true, {}, "a\rb\nc", {"say a b c"}, 0, ""},
        {"marked names", true, true, {"@anna", "+bob"}, "psst", {"sayTo anna,bob psst"}, 0, ""},
        {"five names", true, true, {"a", "b", "c", "d", "e"}, "x", {"sayTo a,b,c,d,e x"}, 0, ""},
        {"six names", true, true, {"a", "b", "c", "d", "e", "f"}, "x", {}, 313, ""},
    };
    // The fixture is shared by all cases, so each case resets the flags, events, selection and
    // boxes before typing.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        session.isConnected = c.connected;
        session.isInChannel = c.inChannel;
        session.events.clear();
        selection.names = c.selected;
        ui.boxes.clear();
        view.setInputText(c.typed);

        view.sendTypedText();

        // Shown lines are filtered out so only real sends are compared.
        std::vector<std::string> sent;
        for (const std::string& event : session.events)
            if (event.rfind("shown ", 0) != 0)
                sent.push_back(event);
        // Reading the table: trailing white space is cut, text is cut to 200 characters, CR and LF
        // become spaces, the marks "@" and "+" are stripped from selected names, which are joined
        // by commas, and five names is the most.
        EXPECT_EQ(sent, c.sent);
        if (c.boxTextId == 0) {
            EXPECT_TRUE(ui.boxes.empty());
        } else {
            ASSERT_EQ(ui.boxes.size(), 1u);
            EXPECT_EQ(ui.boxes[0].caption, "Error");
            // Box 313 carries a formatted count, so its text is checked literally instead of
            // through the table.
            if (c.boxTextId == 313)
                EXPECT_EQ(ui.boxes[0].text, "Too many people selected.  Maximum is 5.");
            else
                EXPECT_EQ(ui.boxes[0].text, text(c.boxTextId));
        }
        // A refusal for the connection or the channel keeps the typed text; every other case
        // clears the input.
        EXPECT_EQ(view.inputText(), c.inputAfter);
    }
}

TEST_F(ChannelViewTest, SentTextIsEchoedInTheOwnColour)
{
    view.setInputText("hello");
    view.sendTypedText();
    selection.names = {"@anna"};
    view.setInputText("psst");
    view.sendTypedText();

    ASSERT_EQ(display.lineCount(), 2u);
    EXPECT_EQ(display.line(0).text, "<me> hello\n");
    // A private message is echoed under table text 343 instead of the own nickname.
    EXPECT_EQ(display.line(1).text, "<" + text(343) + "> psst\n");
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(display.line(i).colour, ColourSlot::Own);
        EXPECT_TRUE(display.line(i).indent);
    }
}

TEST_F(ChannelViewTest, UnreadableSelectionSendsNothing)
{
    selection.names = {"anna"};
    selection.readable = false;
    view.setInputText("psst");

    // A failed read of the selection stops the send before anything reaches the session.
    view.sendTypedText();

    EXPECT_TRUE(session.events.empty());
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_EQ(ui.boxes[0].text, "Error getting selections for message.");
}

TEST_F(ChannelViewTest, PauseHoldsLinesAndResumeShowsThemWhileNotificationsAreHeldBack)
{
    view.pause();
    EXPECT_TRUE(view.paused());
    // Pausing replaces the input line with a notice and moves focus to the display.
    EXPECT_EQ(view.inputText(), "Channel Messages are paused. Click here to continue!");
    EXPECT_EQ(focus, FocusTarget::Display);

    // Incoming lines ending in CR LF are held while paused and shown ending in LF after resuming.
    output.appendMessage(ColourSlot::Channel, "anna       : one\r\n", true);
    output.appendMessage(ColourSlot::Channel, "anna       : two\r\n", true);
    view.sendTypedText();  // Enter while paused sends the notice nowhere
    EXPECT_EQ(display.lineCount(), 0u);
    EXPECT_TRUE(session.events.empty());

    view.resume();

    // Resuming shows the held lines between suspend and enable.
    EXPECT_EQ(session.events,
              (std::vector<std::string>{"suspend", "shown anna       : one\n", "shown anna       : two\n", "enable"}));
    EXPECT_FALSE(view.paused());
    EXPECT_EQ(view.inputText(), "");
}

TEST_F(ChannelViewTest, PauseNeedsAChannelAndResumeLeavesTypedTextAlone)
{
    session.isInChannel = false;
    // Pausing outside a channel does nothing.
    view.pause();
    EXPECT_FALSE(view.paused());

    session.isInChannel = true;
    view.setInputText("half typed");
    // Resuming when not paused leaves the input alone and switches no notifications.
    view.resume();
    EXPECT_EQ(view.inputText(), "half typed");
    EXPECT_TRUE(session.events.empty());
}

TEST_F(ChannelViewTest, ActionIsPromptedSentAndEchoed)
{
    view.pause();
    output.appendMessage("held\r\n", false);
    ui.textAnswers.push_back("waves\r\nhello" + std::string(100, '!'));

    view.sendAction();

    ASSERT_EQ(ui.prompts, std::vector<std::string>{"Enter the action you wish to send"});
    // The CR LF in the answer becomes two spaces, giving "waves  hello" of 12 characters; the
    // action is cut to 79 characters, leaving 67 exclamation marks.
    const std::string sent = "waves  hello" + std::string(79 - 12, '!');
    // Five events: suspend, the held line shown, enable, the action sent, and its echo shown. So
    // sending an action resumes a paused view first.
    ASSERT_EQ(session.events.size(), 5u);
    EXPECT_EQ(session.events[0], "suspend");
    EXPECT_EQ(session.events[3], "action " + sent);
    ASSERT_EQ(display.lineCount(), 2u);
    EXPECT_EQ(display.line(0).text, "held\n");
    // The action is echoed under table text 334 followed by the own nickname.
    EXPECT_EQ(display.line(1).text, "<" + text(334) + "> me " + sent + "\n");
    EXPECT_EQ(display.line(1).colour, ColourSlot::OwnAction);
}

TEST_F(ChannelViewTest, ActionThatIsCancelledEmptyOrTooLateSendsNothing)
{
    // Both answers end the prompt without sending and without a box.
    ui.textAnswers = {"\x18", ""};
    view.sendAction();
    view.sendAction();
    EXPECT_TRUE(ui.boxes.empty());

    ui.textAnswers = {"waves"};
    session.isInChannel = false;
    // The channel is checked after the prompt is answered, so leaving it in between gives the box
    // and no send.
    view.sendAction();

    EXPECT_TRUE(session.events.empty());
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_EQ(ui.boxes[0].text, "No longer in channel");
    EXPECT_EQ(display.lineCount(), 0u);
}

TEST_F(ChannelViewTest, LoggingToggleKeepsItsOwnLinesOutOfTheFile)
{
    view.toggleLogging();
    EXPECT_TRUE(view.loggingChecked());
    output.appendMessage(ColourSlot::Channel, "anna       : hi\r\n", true);
    view.toggleLogging();
    EXPECT_FALSE(view.loggingChecked());

    // The ON and OFF notices are shown in the Info colour but never reach the log file, which
    // holds only the start stamp, the channel line and the end stamp.
    EXPECT_EQ(shownTexts(), (std::vector<std::string>{"Logging of messages is ON\n", "anna       : hi\n",
                                                       "Logging of messages is OFF\n"}));
    EXPECT_EQ(display.line(0).colour, ColourSlot::Info);
    const std::string file = readFile(log.path());
    EXPECT_EQ(file.rfind("Logging started: ", 0), 0u) << file;
    EXPECT_NE(file.find("\nanna       : hi\nLogging ended: "), std::string::npos) << file;
    EXPECT_EQ(file.find("Logging of messages"), std::string::npos);
}

TEST_F(ChannelViewTest, LogThatCannotBeOpenedIsReportedAndStaysOff)
{
    log.setDirectory(path("missing-folder"));

    // When the file cannot be opened, a box names its path and the menu check stays off.
    view.toggleLogging();

    EXPECT_FALSE(view.loggingChecked());
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_EQ(ui.boxes[0].text, "The logfile at " + log.path() + "\ncannot be opened.");
}

TEST_F(ChannelViewTest, InfoLinesNameTheChannelWithoutItsMark)
{
    view.info().joined("#lobby");
    view.info().left("#lobby");
    view.info().joinFailed("games");
    view.info().selectionLost();

    // The leading mark is dropped from channel names; of these four lines one beep is heard in
    // all.
    EXPECT_EQ(shownTexts(), (std::vector<std::string>{
                                "You have joined the lobby channel.\n", "You have left the lobby channel.\n",
                                "The join to channel games failed.\n",
                                "Notice: You no longer have any users selected for private messages.\n"}));
    EXPECT_EQ(ui.beeps, 1);
}

TEST_F(ChannelViewTest, ClosedConnectionShowsHeldTextsAndRestartsTheCount)
{
    output.appendMessage("shown\r\n", false);
    view.pause();
    output.appendMessage("held\r\n", false);

    // Closing the connection shows the held texts, ends the pause, resets the display's displayed
    // count, clears the input and puts focus back on the input line.
    view.connectionClosed();

    EXPECT_EQ(shownTexts(), (std::vector<std::string>{"shown\n", "held\n"}));
    EXPECT_FALSE(view.paused());
    EXPECT_EQ(display.displayedCount(), 0u);
    EXPECT_EQ(view.inputText(), "");
    EXPECT_EQ(focus, FocusTarget::InputLine);
}

}  // namespace
}  // namespace tavlo

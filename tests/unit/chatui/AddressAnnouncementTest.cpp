/*
 * Tests announcing an address to selected users. announceAddress first ends any pause of the view
 * and checks the selection. A suspend is recorded and, in a game channel, server lines are held;
 * then the address dialog opens through a runner, reopening with the typed text after each refused
 * entry until OK gives a valid address or Cancel ends it. Afterwards an enable is recorded and
 * held lines are released. On success a HOST line to the comma-joined names is sent and echoed.
 * The dialog's detect buttons fill the edit box from two detectors. The free functions read a
 * four-byte public address from a TCP server and resolve a host name.
 */
#include "chatui/AddressAnnouncement.h"

#include "ChannelFakes.h"
#include "platform/ManualLoop.h"
#include "platform/Sockets.h"
#include "platform/StringTable.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <deque>
#include <dirent.h>
#include <functional>
#include <string>
#include <sys/socket.h>
#include <unistd.h>
#include <vector>

namespace tavlo {
namespace {

// Fails the test when the string table has no entry for the id.
std::string text(int id)
{
    std::string out;
    EXPECT_TRUE(loadString(id, out)) << id;
    return out;
}

using DialogStep = std::function<void(AddressDialog&)>;

DialogStep typeAndOk(std::string typed)
{
    // Captures the text by value, so the step stays valid after the caller's string is gone.
    return [typed](AddressDialog& dialog) {
        dialog.setText(typed);
        dialog.ok();
    };
}

const DialogStep kCancel = [](AddressDialog& dialog) { dialog.cancel(); };

// Plays one scripted step per opening of the dialog and records the texts it opened with.
class ScriptedRunner : public AddressDialogRunner {
public:
    explicit ScriptedRunner(std::vector<std::string>& events) : events_(events) {}

    // Every opening is recorded, even one it then refuses. It returns false, meaning the dialog
    // could not be shown, when shows is off or no step is left.
    bool run(AddressDialog& dialog) override
    {
        events_.push_back("dialog");
        openedWith.push_back(dialog.text());
        if (!shows || steps.empty())
            return false;
        const DialogStep step = steps.front();
        steps.pop_front();
        step(dialog);
        return true;
    }

    std::deque<DialogStep> steps;
    std::vector<std::string> openedWith;
    bool shows = true;

private:
    std::vector<std::string>& events_;
};

// Writes HOST lines and line holds into the shared event list, so their order relative to the
// dialog can be checked.
class RecordingHost : public AddressAnnouncementHost {
public:
    explicit RecordingHost(std::vector<std::string>& events) : events_(events) {}

    bool hostAddress(const std::string& nicknames, const std::string& address) override
    {
        events_.push_back("HOST " + nicknames + " :" + address);
        // The send result is scripted, so a test can check that no echo follows a failed send.
        return sendSucceeds;
    }
    bool inGameChannel() const override { return gameChannel; }
    void holdServerLines() override { events_.push_back("hold"); }
    void releaseServerLines() override { events_.push_back("release"); }

    bool gameChannel = false;
    bool sendSucceeds = true;

private:
    std::vector<std::string>& events_;
};

class AddressAnnouncementTest : public test::TestEnvironment {
protected:
    void SetUp() override
    {
        TestEnvironment::SetUp();
        // Sends the channel log's files to the test's own directory.
        log.setDirectory(root());
    }

    std::vector<std::string> shownTexts() const { return test::shownTexts(display); }

    test::ScriptedUi ui;
    test::UiReporterHost reporterHost{ui};
    ErrorReporter errors{reporterHost};
    test::FakeSession session;
    test::FakeSelection selection;
    MessageDisplay display;
    WordFilter filter;
    ChannelLog log{ui, "Quorvane Chat"};
    ChatOutput output{display, filter, log};
    ChannelView view{output, session, selection, ui, errors};
    // The host and the runner write into the session fake's list, giving one ordered record of
    // suspend, hold, dialog, enable, release and HOST.
    std::vector<std::string>& events = session.events;
    RecordingHost host{events};
    ScriptedRunner runner{events};
    // The first detector serves internet detection and the second local detection, as the
    // auto-detect test relies on.
    AddressDetectors detectors{[](std::string& a) { a = "203.0.113.9"; return true; },
                               [](std::string& a) { a = "192.168.1.20"; return true; }};
    // Declared last because members are built in declaration order, and the announcement needs
    // every part above to exist already.
    AddressAnnouncement announcement{{view, output, session, selection, host, runner, ui, errors}, detectors};
};

TEST_F(AddressAnnouncementTest, SelectionDecidesWhetherTheDialogOpens)
{
    const struct {
        const char* name;
        std::vector<std::string> selected;
        std::string box;
        std::vector<std::string> events;
    } cases[] = {
        {"nobody", {}, "You must select one or more users.", {}},
        {"six", {"a", "b", "c", "d", "e", "f"}, "Too many people selected.  Maximum is 5.", {}},
        {"five with marks",
         {"@a", "+b", "c", "d", "e"},
         "",
         {"suspend", "dialog", "enable", "HOST a,b,c,d,e :10.0.0.1"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        events.clear();
        ui.boxes.clear();
        selection.names = c.selected;
        runner.steps = {typeAndOk("10.0.0.1")};

        announcement.announceAddress();

        EXPECT_EQ(events, c.events);
        EXPECT_EQ(ui.boxTexts(), test::ScriptedUi::errorOrNothing(c.box));
    }
}

TEST_F(AddressAnnouncementTest, SentAddressIsEchoedInTheOwnColourWithIndent)
{
    selection.names = {"anna"};
    runner.steps = {typeAndOk("10.0.0.1")};

    announcement.announceAddress();

    ASSERT_EQ(display.lineCount(), 1u);
    // The echo is string 343 in angle brackets, then string 353 and the address, ending in a
    // newline.
    EXPECT_EQ(display.line(0).text, "<" + text(343) + "> " + text(353) + " 10.0.0.1\n");
    EXPECT_EQ(display.line(0).colour, ColourSlot::Own);
    EXPECT_TRUE(display.line(0).indent);
}

TEST_F(AddressAnnouncementTest, WhatOkTakesAsTheAddress)
{
    const struct {
        const char* typed;
        const char* sent;  // nullptr: refused with "Invalid IP address"
    } cases[] = {
        {"1.2.3.4", "1.2.3.4"},
        {"1.2.34", nullptr},
        {"1.2.3.4 ", nullptr},
        {"a.b.c.d", nullptr},
        {"", nullptr},
        {"...........", "..........."},
        {"123456789012345", "123456789012345"},
        // OK copies only the first 15 characters of the edit box.
        {"192.168.100.2001", "192.168.100.200"},
    };
    selection.names = {"anna"};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        events.clear();
        ui.boxes.clear();
        runner.openedWith.clear();
        // Cancel is queued after the typed step, so a refused entry has a second opening to end
        // on.
        runner.steps = {typeAndOk(c.typed), kCancel};

        announcement.announceAddress();

        if (c.sent != nullptr) {
            EXPECT_EQ(events, (std::vector<std::string>{"suspend", "dialog", "enable", std::string("HOST anna :") + c.sent}));
            EXPECT_TRUE(ui.boxes.empty());
        } else {
            // Refused: the dialog opens again with the text to correct; Cancel then ends it.
            EXPECT_EQ(events, (std::vector<std::string>{"suspend", "dialog", "dialog", "enable"}));
            ASSERT_EQ(ui.boxes.size(), 1u);
            EXPECT_EQ(ui.boxes[0].text, "Invalid IP address");
            EXPECT_EQ(ui.boxes[0].caption, "Error");
            EXPECT_EQ(runner.openedWith, (std::vector<std::string>{"", c.typed}));
        }
    }
}

TEST_F(AddressAnnouncementTest, CancelAfterRefusalLeavesDisplayUnchanged)
{
    selection.names = {"anna"};
    // Two refusals in a row give two boxes and three openings. Cancel then leaves the display
    // empty.
    runner.steps = {typeAndOk("1.2.34"), typeAndOk("x"), kCancel};

    announcement.announceAddress();

    EXPECT_EQ(ui.boxes.size(), 2u);
    EXPECT_EQ(display.lineCount(), 0u);
    EXPECT_EQ(events, (std::vector<std::string>{"suspend", "dialog", "dialog", "dialog", "enable"}));
}

TEST_F(AddressAnnouncementTest, NothingIsSentWithoutAConfirmedAddressOrReadableSelection)
{
    const struct {
        const char* name;
        bool dialogShows;
        bool selectionReadable;
        std::vector<std::string> boxes;
    } cases[] = {
        {"dialog cannot be shown", false, true, {}},
        {"selection unreadable", true, false, {"Error getting selections for message."}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        events.clear();
        ui.boxes.clear();
        selection.names = {"anna"};
        selection.readable = c.selectionReadable;
        runner.shows = c.dialogShows;
        runner.steps = {typeAndOk("10.0.0.1")};

        announcement.announceAddress();

        EXPECT_EQ(events, (std::vector<std::string>{"suspend", "dialog", "enable"}));
        std::vector<std::string> boxes;
        for (const auto& box : ui.boxes)
            boxes.push_back(box.text);
        EXPECT_EQ(boxes, c.boxes);
        EXPECT_EQ(display.lineCount(), 0u);
    }
}

TEST_F(AddressAnnouncementTest, FailedSendShowsNoEcho)
{
    selection.names = {"anna"};
    // When hostAddress reports failure, no echo line is written.
    host.sendSucceeds = false;
    runner.steps = {typeAndOk("10.0.0.1")};

    announcement.announceAddress();

    EXPECT_EQ(display.lineCount(), 0u);
}

TEST_F(AddressAnnouncementTest, GameChannelLinesAreHeldWhileTheDialogIsOpen)
{
    selection.names = {"anna"};
    host.gameChannel = true;
    runner.steps = {kCancel};

    announcement.announceAddress();

    // Lines are held after the suspend and before the dialog, and released only after the enable.
    EXPECT_EQ(events, (std::vector<std::string>{"suspend", "hold", "dialog", "enable", "release"}));
}

TEST_F(AddressAnnouncementTest, PauseEndsBeforeTheSelectionIsChecked)
{
    view.pause();
    ASSERT_TRUE(view.paused());

    announcement.announceAddress();

    // The pause is lifted even though this call stops at the empty-selection box.
    EXPECT_FALSE(view.paused());
    EXPECT_EQ(ui.boxes.size(), 1u);
}

TEST_F(AddressAnnouncementTest, AutoDetectFillsTheEditBoxAndOkSendsIt)
{
    selection.names = {"anna"};
    runner.steps = {[](AddressDialog& dialog) {
        // Local detection fills the box, internet detection then replaces it, and OK sends the
        // last value.
        dialog.detectLocalAddress();
        EXPECT_EQ(dialog.text(), "192.168.1.20");
        dialog.detectInternetAddress();
        dialog.ok();
    }};

    announcement.announceAddress();

    EXPECT_EQ(events.back(), "HOST anna :203.0.113.9");
}

class AddressDialogTest : public ::testing::Test {
protected:
    AddressDialog makeDialog(std::function<bool(std::string&)> detector)
    {
        // Both detectors are the same function. The error callback collects message ids for
        // checking.
        return AddressDialog({detector, detector}, [this](int id) { errors.push_back(id); });
    }

    std::vector<int> errors;
};

TEST_F(AddressDialogTest, ButtonsAreIgnoredWhileADetectionRuns)
{
    AddressDialog* self = nullptr;
    int detections = 0;
    AddressDialog dialog = makeDialog([&](std::string& address) {
        ++detections;
        EXPECT_TRUE(self->busy());
        EXPECT_FALSE(self->buttonsEnabled());
        // Presses that arrive while the loop runs during the detection.
        self->detectInternetAddress();
        self->detectLocalAddress();
        self->ok();
        self->cancel();
        address = "10.1.2.3";
        return true;
    });
    // Set after construction, because the detector needs the dialog's address, which exists only
    // once the dialog does.
    self = &dialog;
    int changes = 0;
    dialog.setChangedCallback([&] { ++changes; });

    dialog.detectInternetAddress();

    EXPECT_EQ(detections, 1);
    EXPECT_FALSE(dialog.closed());
    EXPECT_FALSE(dialog.busy());
    EXPECT_TRUE(dialog.buttonsEnabled());
    EXPECT_EQ(dialog.text(), "10.1.2.3");
    // One detection fires the change callback twice.
    EXPECT_EQ(changes, 2);
    EXPECT_TRUE(errors.empty());
}

TEST_F(AddressDialogTest, FailedDetectionEmptiesTheTextAndKeepsTheDialogOpen)
{
    AddressDialog dialog = makeDialog([](std::string&) { return false; });
    dialog.setText("10.0.0.1");

    dialog.detectLocalAddress();

    // A failed detection reports id 342, empties the text and re-enables the buttons.
    EXPECT_EQ(errors, std::vector<int>{342});
    EXPECT_EQ(dialog.text(), "");
    EXPECT_FALSE(dialog.closed());
    EXPECT_TRUE(dialog.buttonsEnabled());

    dialog.cancel();
    EXPECT_EQ(dialog.outcome(), AddressDialog::Outcome::Cancel);
    // Once cancelled, the outcome stays Cancel even if OK is pressed afterwards.
    dialog.ok();
    EXPECT_EQ(dialog.outcome(), AddressDialog::Outcome::Cancel);
}

// A loopback detection server run by the test's own loop: it accepts one caller, sends the
// answer and closes, or keeps the connection open without a word.
class DetectionServer {
public:
    DetectionServer(ManualLoop& loop, std::string answer, bool closeAfterAnswer)
        : loop_(loop), answer_(std::move(answer)), closeAfterAnswer_(closeAfterAnswer)
    {
        listener_ = listenTcp("127.0.0.1", 0);
        // Serving happens in the test loop's read callback, so the server acts only while
        // detectPublicAddress pumps that loop.
        loop_.watch(listener_, IoRead, [this](int, unsigned) { serve(); });
    }
    ~DetectionServer()
    {
        loop_.unwatch(listener_);
        ::close(listener_);
        if (peer_ >= 0)
            ::close(peer_);
    }

    std::uint16_t port() const { return static_cast<std::uint16_t>(localPort(listener_)); }

private:
    void serve()
    {
        peer_ = ::accept(listener_, nullptr, nullptr);
        // An ASSERT in a void function returns from it at once, so a failed accept skips the send.
        ASSERT_GE(peer_, 0);
        // MSG_NOSIGNAL keeps a send to a caller that already left from raising SIGPIPE.
        ASSERT_EQ(::send(peer_, answer_.data(), answer_.size(), MSG_NOSIGNAL), static_cast<ssize_t>(answer_.size()));
        if (closeAfterAnswer_) {
            ::close(peer_);
            peer_ = -1;
        }
    }

    ManualLoop& loop_;
    std::string answer_;
    bool closeAfterAnswer_;
    int listener_ = -1;
    int peer_ = -1;
};

// The count includes the . and .. entries and the descriptor opendir holds. Each call counts them
// the same way, so they cancel when two counts are compared.
std::size_t openDescriptors()
{
    std::size_t count = 0;
    DIR* dir = ::opendir("/proc/self/fd");
    while (dir != nullptr && ::readdir(dir) != nullptr)
        ++count;
    if (dir != nullptr)
        ::closedir(dir);
    return count;
}

TEST(AddressDetectionTest, PublicAddressIsExactlyFourBytes)
{
    const struct {
        const char* name;
        std::string answer;
        bool closes;
        const char* address;  // nullptr: failure
    } cases[] = {
        {"private", std::string("\x0a\x00\x00\x01", 4), true, "10.0.0.1"},
        {"high bytes", "\xc0\xa8\x01\xfe", true, "192.168.1.254"},
        {"short", std::string("\x0a\x00\x01", 3), true, nullptr},
        {"nothing", "", true, nullptr},
        {"too long", "10.0.0.1\r\n", true, nullptr},
        {"never closes", std::string("\x0a\x00\x00\x01", 4), false, "10.0.0.1"},
        {"short and never closes", std::string("\x0a\x00\x01", 3), false, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ManualLoop loop;
        DetectionServer server(loop, c.answer, c.closes);
        // Counted after the server is up, so the difference shows only what the detection left
        // open.
        const std::size_t descriptors = openDescriptors();
        std::string address = "unchanged";

        // The last argument bounds the wait, which lets the never-closing cases end.
        const bool detected = detectPublicAddress(loop, "127.0.0.1", server.port(), address, 300);

        EXPECT_EQ(detected, c.address != nullptr);
        EXPECT_EQ(address, c.address != nullptr ? c.address : "unchanged");
        // The caller's socket is gone; only a server that keeps its end open adds one.
        EXPECT_EQ(openDescriptors(), descriptors + (c.closes ? 0 : 1));
    }
}

TEST(AddressDetectionTest, UnreachableServerFailsAndClosesTheSocket)
{
    const int listener = listenTcp("127.0.0.1", 0);
    ASSERT_GE(listener, 0);
    const auto port = static_cast<std::uint16_t>(localPort(listener));
    ::close(listener);
    ManualLoop loop;
    const std::size_t descriptors = openDescriptors();
    std::string address;

    // A port with nothing listening fails.
    EXPECT_FALSE(detectPublicAddress(loop, "127.0.0.1", port, address, 300));
    // An empty host name also fails, even with the detection port.
    EXPECT_FALSE(detectPublicAddress(loop, "", kAddressDetectionPort, address, 300));
    // Neither failure leaves a socket open or writes the address.
    EXPECT_EQ(openDescriptors(), descriptors);
    EXPECT_TRUE(address.empty());
}

TEST(AddressDetectionTest, AddressOfHostIsItsFirstIpv4AddressDotted)
{
    std::string address;
    // A dotted literal resolves to itself, and an empty host name fails.
    ASSERT_TRUE(addressOfHost("127.0.0.9", address));
    EXPECT_EQ(address, "127.0.0.9");
    EXPECT_FALSE(addressOfHost("", address));
}

}  // namespace
}  // namespace tavlo

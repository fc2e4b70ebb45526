/*
 * Sets up a connected client in a game channel, with its lobby open, its timers running, text
 * typed and a focus listener attached. It then ends the session in one of five ways and checks
 * that the session, channel, game, lobby, timers, lists, title, input and menus are all back in
 * the disconnected state. The five ways are a menu command, two kinds of server ERROR line, a
 * half-close from the loopback peer and an abortive close. Other tests cover a reconnect after a
 * server close, a refused login, a stale socket notification, a refused TCP connect followed by
 * shutdown, a box opened during an idle pass, and where an installed client keeps its log.
 */
#include "MainContextFixture.h"

#include "app/Startup.h"
#include "app/common/AppMessages.h"
#include "app/menu/MainMenu.h"
#include "net/Messages.h"
#include "platform/Sockets.h"
#include "settings/PreferencesRecord.h"
#include "settings/RegistryKey.h"

#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tavlo::test {
namespace {

// Upper bound on pumping the loop while waiting for the client to notice the peer is gone. The
// pump returns earlier once the connection object is dropped.
constexpr int kPeerWaitMs = 2000;

// Keeps every focus move in order, so the test can check that the last move after the end lands on
// the input line.
class FocusRecorder : public ChannelViewListener {
public:
    void inputLineChanged() override {}
    void focusMoved(FocusTarget target) override { moves.push_back(target); }
    std::vector<FocusTarget> moves;
};

// The first three ways reach the client as a command or a server line. The last two reach it only
// through the socket itself.
enum class EndWay { MenuDisconnect, ClosingLine, UnknownError, EndOfStream, SocketError };

struct EndCase {
    const char* name;
    EndWay way;
    // What the display shows afterwards ("" when it is emptied), and how many of its lines came
    // after the end.
    const char* shown;
    // Compared with displayedCount(). Only end of stream expects a line, its own notice.
    std::size_t shownAfter;
    // Only the socket error case expects a message box.
    std::size_t boxes;
};

// Lets gtest print a case by its name in failure output instead of dumping the struct's bytes.
void PrintTo(const EndCase& c, std::ostream* out) { *out << c.name; }

class SessionEndTest : public MainContextTest, public ::testing::WithParamInterface<EndCase> {
protected:
    // In the game A channel #duel with its lobby open, list refresh and advertisement running,
    // something typed and the focus recorded.
    void enterEverything()
    {
        connectOverLoopback();
        enterGameChannel("#duel");
        // The topic and ADVERTR lines follow entering the channel, and the two timer assertions
        // below depend on this state being in place.
        serverSays(":srv 332 anna #duel :duel of the week\r\n:srv ADVERTR 3 :#duel\r\n");
        ASSERT_TRUE(loop.timerActive(kAdvertTimer));
        ASSERT_TRUE(loop.timerActive(kListRefreshTimer));
        // The listener is attached after setup, so recording starts here. The test only reads the
        // last recorded move.
        context->channelView().setListener(&focus);
        context->channelView().setInputText("half typed");
    }

    // The command and server-line ways are handled before the call returns. The two socket ways
    // need the loop pumped, because the client learns of them only through socket notifications.
    void end(EndWay way)
    {
        switch (way) {
        case EndWay::MenuDisconnect:
            command(CommandId::Disconnect);
            break;
        case EndWay::ClosingLine:
            serverSays("ERROR :Closing Link: anna[h] (Quit: bye)\r\n");
            break;
        case EndWay::UnknownError:
            serverSays("ERROR :Server going down\r\n");
            break;
        // A write half-close gives the client end of stream while the peer stays open for reading,
        // so the client sees an orderly close.
        case EndWay::EndOfStream:
            ::shutdown(peer, SHUT_WR);
            waitForTheEnd();
            break;
        case EndWay::SocketError: {
            // SO_LINGER with a zero timeout makes close() abort the connection, so the client sees
            // a reset rather than end of stream.
            const linger abort{1, 0};
            ::setsockopt(peer, SOL_SOCKET, SO_LINGER, &abort, sizeof abort);
            ::close(peer);
            // Cleared so the closed descriptor is not used again.
            peer = -1;
            waitForTheEnd();
            break;
        }
        }
    }

    void waitForTheEnd()
    {
        // Waits until the session drops its connection, for at most kPeerWaitMs, then drains
        // whatever the close posted.
        loop.pumpUntil([&] { return context->session().connection() == nullptr; }, kPeerWaitMs);
        loop.runUntilIdle();
    }

    FocusRecorder focus;
};

TEST_P(SessionEndTest, EveryEndLeavesTheWholeDisconnectedState)
{
    enterEverything();
    end(GetParam().way);

    const Session& session = context->session();
    EXPECT_FALSE(session.connected());
    EXPECT_FALSE(session.connecting());
    EXPECT_FALSE(session.identityConfirmed());
    EXPECT_FALSE(session.quitting()) << "a handled socket error must not keep the latch";
    EXPECT_FALSE(context->channel().inChannel());
    EXPECT_FALSE(context->channel().iAmOperator());
    EXPECT_FALSE(context->game().inGameChannel());
    EXPECT_FALSE(context->game().playing());
    EXPECT_FALSE(context->lobby().open());
    // All three periodic timers must be stopped. The timer number is printed to show which one
    // stayed active.
    for (int timer : {kListRefreshTimer, kAdvertTimer, kChannelSearchTimer})
        EXPECT_FALSE(loop.timerActive(timer)) << "timer " << timer;
    EXPECT_EQ(context->topicPane().lineCount(), 0u);
    EXPECT_EQ(context->channels().entryCount(), 0u);
    EXPECT_EQ(context->users().entryCount(), 0);
    EXPECT_EQ(context->chrome().title(), "Quorvane Chat");
    EXPECT_EQ(context->channelView().inputText(), "");
    EXPECT_EQ(context->display().displayedCount(), GetParam().shownAfter);
    ASSERT_FALSE(focus.moves.empty());
    EXPECT_EQ(focus.moves.back(), FocusTarget::InputLine);
    EXPECT_EQ(ui.boxes.size(), GetParam().boxes);
    // For the cases that expect an empty text, find returns 0 and the check passes for any
    // display. Only the unknown error and end-of-stream cases constrain the text.
    EXPECT_NE(displayText().find(GetParam().shown), std::string::npos) << displayText();
    EXPECT_TRUE(context->menuCommand(CommandId::Connect).enabled);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, SessionEndTest,
    ::testing::Values(EndCase{"menu disconnect", EndWay::MenuDisconnect, "", 0, 0},
                      EndCase{"closing line", EndWay::ClosingLine, "", 0, 0},
                      EndCase{"unknown error", EndWay::UnknownError, "Server going down", 0, 0},
                      EndCase{"end of stream", EndWay::EndOfStream, "The server closed the connection.", 1, 0},
                      EndCase{"socket error", EndWay::SocketError, "", 0, 1}),
    [](const auto& info) {
        std::string name = info.param.name;
        for (char& c : name)
            if (c == ' ')
                c = '_';
        return name;
    });

// After a server close and a fresh login, a PART by another user in an ordinary chat channel must
// only remove that user. Nothing is sent and no box appears, so no game-channel state leaks into
// the new session.
TEST_F(SessionEndTest, AfterAServerCloseAndAReconnectAPartInAChatChannelIsJustAPart)
{
    enterEverything();
    end(EndWay::ClosingLine);
    connectAndLogIn();
    enterChannelWith("#lobby", "anna bob");
    serverSays(":bob!h PART #lobby\r\n");
    EXPECT_TRUE(context->channel().inChannel());
    EXPECT_EQ(sentByClient(), "");
    EXPECT_TRUE(ui.boxes.empty());
}

// An ERROR line during the connect ends the attempt. The connection is dropped, progress and the
// wait cursor are cleared, the server's text reaches the display, and only Connect stays enabled.
TEST_F(SessionEndTest, LoginTheServerRefusesEndsTheAttemptReadyToConnectAgain)
{
    startConnecting();
    ASSERT_TRUE(context->session().connecting());
    serverSays("ERROR :Access denied\r\n");
    EXPECT_FALSE(context->session().connecting());
    EXPECT_EQ(context->session().connection(), nullptr);
    EXPECT_EQ(context->messages().statusText(), "Not connected.");
    EXPECT_EQ(context->chrome().progress(), nullptr);
    EXPECT_FALSE(context->chrome().waitCursor());
    EXPECT_NE(displayText().find("Access denied"), std::string::npos);
    EXPECT_TRUE(context->menuCommand(CommandId::Connect).enabled);
    EXPECT_FALSE(context->menuCommand(CommandId::Disconnect).enabled);
}

TEST_F(SessionEndTest, NotificationOfAnEarlierSocketIsIgnored)
{
    connectOverLoopback();
    // One past the live socket's serial, so both notifications below name a socket that is no
    // longer current and must change nothing.
    const std::uintptr_t stale = context->session().connection()->socket().serial() + 1;
    loop.post(kSocketNotificationMessage, stale, makeSocketNotification(FdClose, SocketError::ConnectionReset));
    loop.post(kSocketNotificationMessage, stale, makeSocketNotification(FdClose, 0));
    loop.runUntilIdle();
    EXPECT_TRUE(ui.boxes.empty());
    EXPECT_TRUE(context->session().connected());
    EXPECT_FALSE(context->session().quitting());
}

TEST_F(SessionEndTest, RefusedConnectCostsNeitherThePreferencesNorALaterQuit)
{
    // Nobody listens on the port once the listener is gone: the connect is refused.
    const int closed = listenTcp("127.0.0.1", 0);
    ASSERT_GE(closed, 0);
    Session& session = context->session();
    // The sink is removed for the refused attempt and put back before the scripted login further
    // down.
    session.setLineSink(nullptr);
    session.identity().server = "127.0.0.1";
    // The port is read while the listener is still open. Once it closes, that port is known to
    // have nothing listening.
    session.identity().port = localPort(closed);
    ::close(closed);
    startConnecting();
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_FALSE(session.quitting());

    preferences.sounds = false;
    // Shutdown still saves after the refused connect. The rectangle {10, 20, 610, 520} fits inside
    // 1024 by 768, so Right is stored as 610 unchanged.
    shutDown(*context, {10, 20, 610, 520}, 1024, 768);
    RegistryKey key;
    std::int32_t right = 0;
    ASSERT_TRUE(key.open(RegistryRoot::LocalMachine, "SOFTWARE\\Quorvane\\Tavlo\\Preferences", true));
    ASSERT_TRUE(key.readInt("Right", right));
    EXPECT_EQ(right, 610);

    session.setLineSink(&sink);
    connectAndLogIn();
    // QUIT still goes out, so the refused connect left no quitting state behind.
    command(CommandId::Disconnect);
    EXPECT_EQ(sentByClient(), "QUIT\r\n");
}

// A handler that shows a box must not let the idle pass continue inside it. Nothing is sent while
// the 471 box is up, and the LIST queued by requestList goes out only after the box closes.
TEST_F(SessionEndTest, IdlePassWaitsForTheBoxAHandlerOpened)
{
    connectAndLogIn();
    serverSays(":srv 321 anna Channel :x\r\n:srv 323 anna :End\r\n");
    // Drains the lines sent so far, so the later comparisons see only new output.
    sentByClient();
    context->channel().requestList();
    std::string sentWhileOpen = "box not shown";
    ui.whileBoxShown = [&] {
        loop.runUntilIdle();
        sentWhileOpen = sentByClient();
    };
    serverSays(":srv 471 anna #crowd :Channel is full\r\n");
    EXPECT_EQ(sentWhileOpen, "");
    EXPECT_EQ(sentByClient(), "LIST\r\n");
}

TEST_F(SessionEndTest, InstalledClientKeepsItsFilesInTheFolderOfItsProgram)
{
    // The installation enters the program's own path; its folder holds the log and the rest.
    const std::string folder = path("Tavlo");
    ASSERT_TRUE(storeClientProduct(folder + "/tavlo"));
    // The context is rebuilt after the program path is stored, so the new context reads that path.
    makeContext();
    ::mkdir(folder.c_str(), 0755);
    writeFile(folder + "/nl.cfg", "");
    connectAndLogIn();
    enterChannel("#lobby");
    command(CommandId::LogMessages);
    EXPECT_NE(readFile(folder + "/tavlo.log").find("Logging started: "), std::string::npos);
    EXPECT_TRUE(ui.boxes.empty());
}

}  // namespace
}  // namespace tavlo::test

/*
 * Runs ServerConnection over real loopback TCP, with a socket the fixture listens on standing in
 * for the chat server. A ManualLoop delivers socket notifications, and FakeReporterHost records
 * every request the ErrorReporter makes. open sends the login at once. The tests then read the
 * exact bytes the client wrote, send server lines back through the loop, and check both the wire
 * and the reporter calls. The ban time is read from and written to the test environment's registry
 * store.
 */
#include "FakeReporterHost.h"
#include "support/TestEnvironment.h"
#include "net/ErrorReporter.h"
#include "net/Messages.h"
#include "net/PasswordEncoding.h"
#include "net/ReceiveBuffer.h"
#include "net/ServerConnection.h"
#include "net/ServerLineParser.h"
#include "net/SocketNotification.h"
#include "platform/ManualLoop.h"
#include "platform/RegistryStore.h"
#include "platform/Sockets.h"

#include <gtest/gtest.h>

#include <functional>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace tavlo::test {
namespace {

using Calls = std::vector<std::string>;

// Bounds every wait on the peer or the loop, so a missing byte fails the test instead of hanging
// it.
constexpr Millis kPeerWaitMs = 5000;
// 3 in the high 16 bits and 300 in the low; this value appears as the second number of the verchk
// line.
constexpr std::uint32_t kClientVersion = (3u << 16) | 300u;  // 196908

// Login lines sent on every open, in this order; the apgar line carries the encoded password for
// "abc" and then the stored ban time, which is 0 when none is stored.
const std::string kLoginWithoutVersionCheck =
    "CVERS 3300\r\n"
    "PASS tavlochatpw\r\n"
    "NICK anna\r\n"
    "apgar abcaaaaa 0\r\n"
    "USER anna anna.host chat.tavlo.local :Anna Real\r\n";

// A connection to a listening socket of the test, which plays the chat server.
class ServerConnectionTest : public TestEnvironment {
protected:
    void SetUp() override
    {
        TestEnvironment::SetUp();
        // Port 0 lets the system pick a free port, which localPort reads back so open can connect
        // to it.
        listener = listenTcp("127.0.0.1", 0);
        ASSERT_GE(listener, 0);
        port = static_cast<std::uint16_t>(localPort(listener));
        // The last field is the encoded password, matching the abcaaaaa in the expected login.
        identity = {"anna", "anna.host", "Anna Real", "anna", encodePassword("abc")};
        // A product is present and the version is not confirmed, so by default the login ends with
        // verchk.
        options.product = {true, kClientVersion, false};
    }

    void TearDown() override
    {
        // Closes the client before the test's own descriptors, so nothing is left pending on them.
        connection.close();
        if (peer >= 0)
            ::close(peer);
        if (listener >= 0)
            ::close(listener);
        TestEnvironment::TearDown();
    }

    bool openAndAccept()
    {
        // Connect completes against the listen backlog, so the login burst waits in the socket
        // until the peer is accepted and read.
        const bool sent = connection.open(identity, "127.0.0.1", port, options);
        peer = ::accept(listener, nullptr, nullptr);
        return sent;
    }

    // Reads what the client sent until `count` bytes have come (bounded wait).
    std::string readFromClient(std::size_t count)
    {
        std::string data;
        char chunk[4096];
        while (data.size() < count) {
            pollfd p{peer, POLLIN, 0};
            // A timeout or error ends the read early and returns what came so far.
            if (::poll(&p, 1, static_cast<int>(kPeerWaitMs)) <= 0)
                break;
            // Never asks for more than is still wanted, so bytes meant for the next expected line
            // stay in the socket.
            const ssize_t n = ::recv(peer, chunk, std::min(sizeof chunk, count - data.size()), 0);
            if (n <= 0)
                break;
            data.append(chunk, static_cast<std::size_t>(n));
        }
        return data;
    }

    void sendToClient(const std::string& text) { ASSERT_EQ(::send(peer, text.data(), text.size(), 0), ssize_t(text.size())); }

    void resetPeer()
    {
        // Linger on with a zero timeout makes close send a reset instead of an orderly shutdown,
        // so the client sees a lost connection.
        const linger abort{1, 0};
        ::setsockopt(peer, SOL_SOCKET, SO_LINGER, &abort, sizeof abort);
        ::close(peer);
        peer = -1;
    }

    // Routes the loop's messages the way the main window does.
    void handleMessages(std::function<void()> onLinesReady)
    {
        // Socket notifications go to onSocketNotification, which reads into receiveBuffer and
        // reports errors, and each notice it returns is recorded; lines-ready messages run the
        // test's consumer.
        loop.setMessageHandler([this, onLinesReady](unsigned message, std::uintptr_t socket, std::intptr_t lparam) {
            if (message == kSocketNotificationMessage) {
                ++notifications;
                notices.push_back(onSocketNotification(&connection, socket, lparam, receiveBuffer, reporter));
            } else if (message == kLinesReadyMessage) {
                onLinesReady();
            }
        });
    }

    ManualLoop loop;
    FakeReporterHost host;
    ErrorReporter reporter{host};
    // Uses the loop and the reporter declared above, which member order constructs first.
    ServerConnection connection{loop, reporter};
    ReceiveBuffer receiveBuffer;
    // One entry per socket notification handled, in order.
    std::vector<SocketNotice> notices;
    ConnectionIdentity identity;
    LoginOptions options;
    int listener = -1;
    int peer = -1;
    std::uint16_t port = 0;
    int notifications = 0;
};

TEST_F(ServerConnectionTest, LoginSendsItsBurstAndCreatesTheMissingBanTime)
{
    ASSERT_TRUE(openAndAccept());
    // Both flags are set once open has returned true.
    EXPECT_TRUE(connection.loginSent());
    EXPECT_TRUE(connection.selectActive());
    // An unconfirmed version adds verchk with 1016 and kClientVersion.
    const std::string expected = kLoginWithoutVersionCheck + "verchk 1016 196908\r\n";
    EXPECT_EQ(readFromClient(expected.size()), expected);
    EXPECT_TRUE(host.calls.empty());

    // With no ban time stored, open creates one with the text 0 under Tavlo\bt in the class root
    // of the test registry.
    RegistryValue banTime;
    ASSERT_EQ(RegistryStore(registryPath()).getValue(RegistryRoot::ClassesRoot, "Tavlo\\bt", "", banTime),
              RegistryError::Success);
    EXPECT_EQ(banTime, RegistryValue::ofText("0"));
}

TEST_F(ServerConnectionTest, LoginSendsTheStoredBanTimeAndSkipsTheCheckOfAConfirmedClient)
{
    RegistryStore store(registryPath());
    ASSERT_EQ(store.createKey(RegistryRoot::ClassesRoot, "Tavlo\\bt"), RegistryError::Success);
    ASSERT_EQ(store.setValue(RegistryRoot::ClassesRoot, "Tavlo\\bt", "", RegistryValue::ofText("1700000000")),
              RegistryError::Success);
    options.product.versionConfirmed = true;

    ASSERT_TRUE(openAndAccept());
    std::string expected = kLoginWithoutVersionCheck;
    // The stored ban time replaces the 0 after the encoded password; 10 is the length of "abcaaaaa
    // 0".
    expected.replace(expected.find("abcaaaaa 0"), 10, "abcaaaaa 1700000000");
    // The marker shows that nothing came between the login and the next command.
    connection.list();
    // With the version confirmed no verchk is sent, so LIST must follow the login directly.
    expected += "LIST\r\n";
    EXPECT_EQ(readFromClient(expected.size()), expected);
}

TEST_F(ServerConnectionTest, MissingClientProductRefusesToContinueAfterTheLogin)
{
    // An empty product still sends the login, then shows the registry-settings error and posts
    // quit -1; later commands still go out.
    options.product = {};
    ASSERT_TRUE(openAndAccept());
    EXPECT_TRUE(connection.loginSent());
    connection.list();
    const std::string expected = kLoginWithoutVersionCheck + "LIST\r\n";
    EXPECT_EQ(readFromClient(expected.size()), expected);
    EXPECT_EQ(host.calls, (Calls{"latch",
                                 "box:Tavlo's registry settings are in error.\n  Tavlo cannot continue.|Error",
                                 "quit:-1"}));
}

TEST_F(ServerConnectionTest, EveryCommandSendsItsLine)
{
    options.product.versionConfirmed = true;
    ASSERT_TRUE(openAndAccept());
    readFromClient(kLoginWithoutVersionCheck.size());
    // Commands without an explicit target address this channel.
    connection.setChannel("#lobby");

    struct Case {
        std::function<bool(ServerConnection&)> send;
        std::string line;
    };
    // Each expected text must be the very next thing on the wire. join and createGame add '#' to a
    // bare name. createGame sends JOINGAME and then TOPIC, and its last number appears on both
    // sides of the one before it, so 1, 0 becomes "0 1 0".
    const Case cases[] = {
        {[](ServerConnection& c) { return c.quit(); }, "QUIT\r\n"},
        {[](ServerConnection& c) { return c.join("#chat"); }, "JOIN #chat\r\n"},
        {[](ServerConnection& c) { return c.join("chat"); }, "JOIN #chat\r\n"},
        {[](ServerConnection& c) { return c.createGame("#ivgame", 2, 4, 1020, 1, 0, "come and play"); },
         "JOINGAME #ivgame 2 4 1020 0 1 0\r\nTOPIC #ivgame :come and play\r\n"},
        {[](ServerConnection& c) { return c.createGame("lkgame", 2, 6, 1001, 3, 1, "board"); },
         "JOINGAME #lkgame 2 6 1001 1 3 1\r\nTOPIC #lkgame :board\r\n"},
        {[](ServerConnection& c) { return c.joinGame("#ivgame", 1); }, "JOINGAME #ivgame 1\r\n"},
        {[](ServerConnection& c) { return c.part(); }, "PART #lobby\r\n"},
        {[](ServerConnection& c) { return c.names(); }, "NAMES #lobby\r\n"},
        {[](ServerConnection& c) { return c.list(); }, "LIST\r\n"},
        {[](ServerConnection& c) { return c.say("hello all"); }, "PRIVMSG #lobby :hello all\r\n"},
        {[](ServerConnection& c) { return c.sayTo("anna,bob", "psst"); }, "PRIVMSG anna,bob :psst\r\n"},
        {[](ServerConnection& c) { return c.action("waves"); }, "PRIVMSG #lobby :\x01" "ACTION waves\x01\r\n"},
        {[](ServerConnection& c) { return c.hostAddress("bob", "10.0.0.7"); }, "HOST bob :10.0.0.7\r\n"},
        {[](ServerConnection& c) { return c.advertiseChannel("#lobby"); }, "ADVERTC #lobby\r\n"},
        {[](ServerConnection& c) { return c.advertiseRequest("#lobby"); }, "ADVERTR #lobby\r\n"},
        {[](ServerConnection& c) { return c.kick("bob"); }, "KICK #lobby bob\r\n"},
        {[](ServerConnection& c) { return c.kickBan("bob"); }, "KICK #lobby bob\r\nmode #lobby +b bob\r\n"},
        {[](ServerConnection& c) { return c.makeOperator("bob"); }, "mode #lobby +o bob\r\n"},
        {[](ServerConnection& c) { return c.clientVersion(); }, "CVERS 3300\r\n"},
        {[](ServerConnection& c) { return c.versionCheck(1020, 0x00020005u); }, "verchk 1020 131077\r\n"},
        {[](ServerConnection& c) { return c.pong(":abc"); }, "PONG :abc\r\n"},
        {[](ServerConnection& c) { return c.gameOptionsTo("bob", "SPD=3 MAP=2 "); }, "gameopt bob :SPD=3 MAP=2 \r\n"},
        {[](ServerConnection& c) { return c.gameOptions("SPD=4 "); }, "gameopt #lobby :SPD=4 \r\n"},
        {[](ServerConnection& c) { return c.startGame(); }, "STARTG #lobby\r\n"},
        {[](ServerConnection& c) { return c.startGame("#ivgame"); }, "STARTG #ivgame\r\n"},
        {[](ServerConnection& c) { return c.channelCheck("#ivgame"); }, "chanchk #ivgame\r\n"},
        // An argument ends at its first line break: it can never smuggle in a second command.
        {[](ServerConnection& c) { return c.say("hi\r\nQUIT"); }, "PRIVMSG #lobby :hi\r\n"},
        {[](ServerConnection& c) { return c.sayTo("bob\nQUIT", "x"); }, "PRIVMSG bob :x\r\n"},
    };
    // readFromClient reads exactly the expected length, so an extra or missing byte shows up in
    // the following case.
    for (const Case& c : cases) {
        EXPECT_TRUE(c.send(connection)) << c.line;
        EXPECT_EQ(readFromClient(c.line.size()), c.line);
    }
    EXPECT_TRUE(host.calls.empty());
}

TEST_F(ServerConnectionTest, MissingArgumentsSendNothingAndReportNothing)
{
    options.product.versionConfirmed = true;
    ASSERT_TRUE(openAndAccept());
    readFromClient(kLoginWithoutVersionCheck.size());

    // A null argument is refused before anything is sent or reported; the LIST that follows shows
    // no bytes were written first.
    EXPECT_FALSE(connection.join(nullptr));
    EXPECT_FALSE(connection.createGame("#g", 2, 4, 1020, 1, 0, nullptr));
    EXPECT_FALSE(connection.sayTo(nullptr, "x"));
    EXPECT_FALSE(connection.say(nullptr));
    EXPECT_FALSE(connection.action(nullptr));
    EXPECT_FALSE(connection.hostAddress("bob", nullptr));
    EXPECT_FALSE(connection.kickBan(nullptr));
    EXPECT_FALSE(connection.pong(nullptr));
    EXPECT_FALSE(connection.gameOptions(nullptr));
    EXPECT_FALSE(connection.channelCheck(nullptr));
    ASSERT_TRUE(connection.list());
    EXPECT_EQ(readFromClient(6), "LIST\r\n");
    EXPECT_TRUE(host.calls.empty());
}

TEST_F(ServerConnectionTest, OverlongLineIsCutToTheLineBufferAndStillEnds)
{
    options.product.versionConfirmed = true;
    ASSERT_TRUE(openAndAccept());
    readFromClient(kLoginWithoutVersionCheck.size());
    connection.setChannel("#lobby");

    // 600 characters overflow the line buffer: the line is cut to 510 bytes and still ends in CR
    // LF, so the cut text cannot run into the next command.
    ASSERT_TRUE(connection.say(std::string(600, 'x').c_str()));
    const std::string head = "PRIVMSG #lobby :";
    const std::string expected = head + std::string(510 - head.size(), 'x') + "\r\n";
    EXPECT_EQ(readFromClient(expected.size()), expected);
    // outLine holds the last line exactly as it was sent.
    EXPECT_EQ(connection.outLine(), expected);
}

TEST_F(ServerConnectionTest, IdentityAndChannelKeepTheirBounds)
{
    identity.realName = std::string(100, 'r');
    options.product.versionConfirmed = true;
    ASSERT_TRUE(openAndAccept());
    // The real name is cut to 80 characters, and so is the channel name, with its '#' included.
    EXPECT_EQ(connection.realName(), std::string(80, 'r'));
    connection.setChannel("#" + std::string(90, 'c'));
    EXPECT_EQ(connection.channel().size(), 80u);
}

TEST_F(ServerConnectionTest, CommandOnAClosedConnectionEndsTheProgramWithItsText)
{
    options.product.versionConfirmed = true;
    ASSERT_TRUE(openAndAccept());
    connection.close();
    EXPECT_FALSE(connection.socketOpen());
    // sendLine returns kSendFailed on a closed socket; each command turns that into a fatal box
    // with its own text, after stopping timers and latching.
    EXPECT_EQ(connection.sendLine(), ServerConnection::kSendFailed);

    struct Case {
        std::function<bool(ServerConnection&)> send;
        std::string text;
    };
    // startGame and createGame share the join-failure text; kickBan and versionCheck use the
    // generic action text.
    const Case cases[] = {
        {[](ServerConnection& c) { return c.quit(); }, "Disconnect failed."},
        {[](ServerConnection& c) { return c.join("#x"); }, "Channel join failed."},
        {[](ServerConnection& c) { return c.part(); }, "Channel leave failed."},
        {[](ServerConnection& c) { return c.names(); }, "User list failed."},
        {[](ServerConnection& c) { return c.list(); }, "Channel list failed."},
        {[](ServerConnection& c) { return c.say("x"); }, "Private message send failed."},
        {[](ServerConnection& c) { return c.hostAddress("bob", "1.2.3.4"); }, "Host command failed."},
        {[](ServerConnection& c) { return c.pong("x"); }, "Pong response failed."},
        {[](ServerConnection& c) { return c.versionCheck(1016, 1); }, "Action failed."},
        {[](ServerConnection& c) { return c.startGame(); }, "Channel join failed."},
        // The second line of a compound command is not tried after the first failed.
        {[](ServerConnection& c) { return c.kickBan("bob"); }, "Action failed."},
        {[](ServerConnection& c) { return c.createGame("#g", 2, 4, 1020, 1, 0, "t"); }, "Channel join failed."},
    };
    for (const Case& c : cases) {
        host.calls.clear();
        EXPECT_FALSE(c.send(connection));
        // Cleared for each case, so each command's report is checked on its own.
        EXPECT_EQ(host.calls, (Calls{"timers", "latch", "box:" + c.text + "|Fatal Error", "close:1"}));
    }
}

TEST_F(ServerConnectionTest, SendToAPeerThatResetReportsTheSocketErrorThenTheCommand)
{
    options.product.versionConfirmed = true;
    ASSERT_TRUE(openAndAccept());
    // After the reset, the send fails with a socket error: its disconnected box and failed
    // connection come first, then the command's fatal box.
    resetPeer();
    EXPECT_FALSE(connection.join("#x"));
    EXPECT_EQ(host.calls,
              (Calls{"latch", "box:We have been disconnected from the Quorvane chat server. \nPlease try again later.|Error",
                     "disconnect", "timers", "latch", "box:Channel join failed.|Fatal Error", "close:1"}));
}

TEST_F(ServerConnectionTest, ReceivedLinesReachTheParserAndPingIsAnswered)
{
    options.product.versionConfirmed = true;
    ASSERT_TRUE(openAndAccept());
    readFromClient(kLoginWithoutVersionCheck.size());

    ServerLineParser parser(reporter);
    std::string eventText;
    std::vector<ServerEvent> events;
    handleMessages([&] {
        std::string_view line;
        while (receiveBuffer.nextLine(line))
            events.push_back(parser.parseLine(&connection, line, eventText));
    });
    // The second line arrives in two parts, split between its CR and LF.
    sendToClient("PING :srv\r\n:srv 376 anna :End of MOTD\r");
    // Only the PING line is complete: it is answered with PONG and parsed as ignored, while the
    // line ending in a bare CR stays buffered.
    ASSERT_TRUE(loop.pumpUntil([&] { return events.size() == 1; }, kPeerWaitMs));
    EXPECT_EQ(events, std::vector<ServerEvent>{ServerEvent::ignored});
    EXPECT_EQ(readFromClient(11), "PONG :srv\r\n");

    // The lone LF completes the held line, which parses as loginComplete with the text after the
    // server prefix and code.
    sendToClient("\n");
    ASSERT_TRUE(loop.pumpUntil([&] { return events.size() == 2; }, kPeerWaitMs));
    EXPECT_EQ(events.back(), ServerEvent::loginComplete);
    EXPECT_EQ(eventText, "anna :End of MOTD\r\n");
    EXPECT_TRUE(host.calls.empty());
}

TEST_F(ServerConnectionTest, OrderlyCloseEndsTheStreamWithoutAnErrorBox)
{
    options.product.versionConfirmed = true;
    ASSERT_TRUE(openAndAccept());
    int linesReady = 0;
    handleMessages([&] { ++linesReady; });

    ::shutdown(peer, SHUT_WR);
    // A half-close from the peer gives one notification, read as StreamEnded, with no box and no
    // lines.
    ASSERT_TRUE(loop.pumpUntil([&] { return notifications == 1; }, kPeerWaitMs));
    EXPECT_EQ(notices, (std::vector<SocketNotice>{SocketNotice::StreamEnded}));
    EXPECT_TRUE(host.calls.empty());
    EXPECT_EQ(linesReady, 0);
}

TEST_F(ServerConnectionTest, NotificationOfAnotherSocketIsIgnored)
{
    options.product.versionConfirmed = true;
    ASSERT_TRUE(openAndAccept());
    int linesReady = 0;
    handleMessages([&] { ++linesReady; });
    // Data is there to read, but only a notification naming this socket may read it.
    connection.disableNotifications();
    ASSERT_GT(::send(peer, "PING x\r\n", 8, 0), 0);
    // A serial the current socket does not have, posted by hand with a read and with a reset; both
    // are ignored, so nothing is read and no error is reported.
    const std::uintptr_t stale = connection.socket().serial() + 1000;
    loop.post(kSocketNotificationMessage, stale, makeSocketNotification(FdRead, 0));
    loop.post(kSocketNotificationMessage, stale, makeSocketNotification(FdClose, SocketError::ConnectionReset));
    loop.runUntilIdle();
    EXPECT_EQ(notices, (std::vector<SocketNotice>{SocketNotice::Ignored, SocketNotice::Ignored}));
    EXPECT_TRUE(host.calls.empty());
    EXPECT_EQ(linesReady, 0) << "nothing was read for the stale socket";
}

TEST_F(ServerConnectionTest, ResetByThePeerShowsTheDisconnectedBox)
{
    options.product.versionConfirmed = true;
    ASSERT_TRUE(openAndAccept());
    handleMessages([] {});
    resetPeer();
    // The reset arrives as one notification and is reported like a lost connection, without any
    // fatal command box.
    ASSERT_TRUE(loop.pumpUntil([&] { return notifications == 1; }, kPeerWaitMs));
    EXPECT_EQ(host.calls,
              (Calls{"latch", "box:We have been disconnected from the Quorvane chat server. \nPlease try again later.|Error",
                     "disconnect"}));
}

TEST_F(ServerConnectionTest, RefusedConnectShowsTheServerIsDown)
{
    ::close(listener);
    // With the listener closed, the connect is refused: the server-down box and a failed
    // connection, with no login sent.
    listener = -1;
    EXPECT_FALSE(connection.open(identity, "127.0.0.1", port, options));
    EXPECT_FALSE(connection.loginSent());
    EXPECT_EQ(host.calls, (Calls{"latch", "box:The quorvane chat server is down, please try again later.|Error",
                                 "disconnect"}));
}

TEST_F(ServerConnectionTest, UnresolvableHostIsFatal)
{
    // An empty host name cannot be resolved; unlike a refused connect, this is fatal: it stops the
    // timers and closes the window.
    EXPECT_FALSE(connection.open(identity, "", port, options));
    EXPECT_EQ(host.calls,
              (Calls{"timers", "latch",
                     "box:Cannot get host information for quorvane server. \nYour connection may be down.|Fatal Error",
                     "close:1"}));
}

}  // namespace
}  // namespace tavlo::test

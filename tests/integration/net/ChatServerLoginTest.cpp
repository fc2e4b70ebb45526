/*
 * Starts the development chat server as a child on its own loopback address and logs a client in
 * through the real connection, receive buffer and line parser, all driven by one PollLoop. SetUp
 * picks two free ports, starts the server with its standard error on a pipe watched by the loop,
 * and pumps until the log says it listens. The test's message handler feeds socket notifications
 * into the receive buffer and parses each ready line into a ServerEvent. TearDown stops the
 * server, escalating to SIGKILL, then drops the log pipe.
 */
#include "FakeReporterHost.h"
#include "net/ErrorReporter.h"
#include "net/Messages.h"
#include "net/PasswordEncoding.h"
#include "net/ReceiveBuffer.h"
#include "net/ServerConnection.h"
#include "net/ServerLineParser.h"
#include "net/SocketNotification.h"
#include "platform/PollLoop.h"
#include "platform/Process.h"
#include "platform/Sockets.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>
#include <utility>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace tavlo::test {
namespace {

constexpr const char* kServerAddress = "127.0.0.3";
constexpr Millis kWaitMs = 10000;

// Two distinct ports of kServerAddress that nothing listens on just now (0 when none is found).
std::pair<std::uint16_t, std::uint16_t> freePorts()
{
    // Binding port 0 lets the kernel choose. Both sockets are held open together, so the two ports
    // differ.
    const int first = listenTcp(kServerAddress, 0);
    const int second = listenTcp(kServerAddress, 0);
    const int firstPort = first >= 0 ? localPort(first) : -1;
    const int secondPort = second >= 0 ? localPort(second) : -1;
    for (int fd : {first, second})
        if (fd >= 0)
            ::close(fd);
    // A failed listen or lookup becomes 0, which SetUp asserts against.
    auto asPort = [](int port) { return port > 0 ? static_cast<std::uint16_t>(port) : std::uint16_t(0); };
    return {asPort(firstPort), asPort(secondPort)};
}

// The development chat server on its own loopback address, for one test.
class ChatServerLoginTest : public TestEnvironment {
protected:
    void SetUp() override
    {
        TestEnvironment::SetUp();
        std::uint16_t addressPort = 0;
        // The first port is the one the client connects to; the second is passed as
        // --address-port.
        std::tie(port, addressPort) = freePorts();
        ASSERT_NE(port, 0);
        ASSERT_NE(addressPort, 0);
        startServer({TAVLO_CHATD_PATH, "--listen", kServerAddress, "--port", std::to_string(port), "--address-port",
                     std::to_string(addressPort)});
        ASSERT_GT(server, 0);
        // The loop must run for the log watch to fill serverLog; without the "listening on" line
        // the test cannot know when connects will succeed.
        ASSERT_TRUE(loop.pumpUntil([this] { return serverLog.find("listening on") != std::string::npos; }, kWaitMs))
            << "the chat server did not start";
    }

    void TearDown() override
    {
        // Asks politely first and kills only when the server has not exited within kWaitMs.
        if (server > 0) {
            ::kill(server, SIGTERM);
            int exitCode = 0;
            if (waitForProcess(server, loop, kWaitMs, exitCode) != WaitResult::Exited)
                ::kill(server, SIGKILL);
        }
        if (logPipe >= 0) {
            // Unwatched before closing so the loop never polls a closed descriptor.
            loop.unwatch(logPipe);
            ::close(logPipe);
        }
        TestEnvironment::TearDown();
    }

    // Starts the server with its standard error on a pipe: the line saying that it listens is
    // the event the test waits for. What it logs is passed on to the test's own output.
    void startServer(const std::vector<std::string>& argv)
    {
        int ends[2];
        ASSERT_EQ(::pipe2(ends, O_CLOEXEC), 0);
        // The test's own standard error is saved so it can be restored once the child has
        // inherited the pipe as its fd 2.
        const int savedError = ::dup(STDERR_FILENO);
        ::dup2(ends[1], STDERR_FILENO);
        server = startProcess(argv);
        ::dup2(savedError, STDERR_FILENO);
        ::close(savedError);
        ::close(ends[1]);
        logPipe = ends[0];
        loop.watch(logPipe, IoRead, [this](int fd, unsigned) {
            char chunk[512];
            const ssize_t n = ::read(fd, chunk, sizeof chunk);
            if (n <= 0) {
                loop.unwatch(fd);
                return;
            }
            serverLog.append(chunk, static_cast<std::size_t>(n));
            // The result is ignored; echoing is only for the test's log.
            [[maybe_unused]] const ssize_t written = ::write(STDERR_FILENO, chunk, static_cast<std::size_t>(n));
        });
    }

    PollLoop loop;
    pid_t server = -1;
    int logPipe = -1;
    std::string serverLog;
    std::uint16_t port = 0;
};

TEST_F(ChatServerLoginTest, LoginBurstIsAcceptedAndTheServerCompletesTheLogin)
{
    FakeReporterHost host;
    ErrorReporter reporter(host);
    ServerConnection connection(loop, reporter);
    ReceiveBuffer receiveBuffer;
    ServerLineParser parser(reporter);
    std::string eventText;
    std::vector<ServerEvent> events;
    std::string loginText;
    bool closedByServer = false;

    loop.setMessageHandler([&](unsigned message, std::uintptr_t socket, std::intptr_t lparam) {
        if (message == kSocketNotificationMessage) {
            // Sticky: once the stream has ended, later notifications cannot clear it.
            closedByServer = closedByServer ||
                             onSocketNotification(&connection, socket, lparam, receiveBuffer, reporter) ==
                                 SocketNotice::StreamEnded;
        } else if (message == kLinesReadyMessage) {
            std::string_view line;
            // Every complete line is drained per message, since one notification can bring several
            // lines.
            while (receiveBuffer.nextLine(line)) {
                events.push_back(parser.parseLine(&connection, line, eventText));
                // eventText is overwritten by each parse, so the login's text is copied at the
                // moment it arrives.
                if (events.back() == ServerEvent::loginComplete)
                    loginText = eventText;
            }
        }
    });
    auto seen = [&events](ServerEvent event) { return std::find(events.begin(), events.end(), event) != events.end(); };

    LoginOptions options;
    options.product = {true, (3u << 16) | 300u, false};
    const ConnectionIdentity identity{"anna", "anna.host", "Anna", "anna", encodePassword("secret")};
    ASSERT_TRUE(connection.open(identity, kServerAddress, port, options));

    // A refusal ends in the server's ERROR line and its close; that ends the wait too.
    loop.pumpUntil(
        [&] { return closedByServer || (seen(ServerEvent::loginComplete) && seen(ServerEvent::versionReply)); },
        kWaitMs);
    // pumpUntil's result is not checked; these expectations tell which way the wait ended. The
    // last event is printed as its integer, or -1 when none came.
    EXPECT_FALSE(closedByServer) << "refused with event " << (events.empty() ? -1 : int(events.back()));
    EXPECT_TRUE(seen(ServerEvent::loginComplete));
    EXPECT_TRUE(seen(ServerEvent::versionReply));
    EXPECT_TRUE(seen(ServerEvent::motdLine));
    EXPECT_NE(loginText.find("End of /MOTD"), std::string::npos);
    // gtest streams the message only when the expectation fails, so front() is reached only when
    // calls is not empty.
    EXPECT_TRUE(host.calls.empty()) << host.calls.front();
    connection.close();
}

}  // namespace
}  // namespace tavlo::test

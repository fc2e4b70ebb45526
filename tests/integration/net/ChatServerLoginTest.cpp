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
#include <csignal>
#include <unistd.h>

namespace tavlo::test {
namespace {

constexpr const char* kServerAddress = "127.0.0.3";
constexpr Millis kWaitMs = 10000;

// A port of kServerAddress that nothing listens on just now.
std::uint16_t freePort()
{
    const int fd = listenTcp(kServerAddress, 0);
    const int port = fd >= 0 ? localPort(fd) : -1;
    if (fd >= 0)
        ::close(fd);
    return port > 0 ? static_cast<std::uint16_t>(port) : 0;
}

// The development chat server on its own loopback address, for one test.
class ChatServerLoginTest : public TestEnvironment {
protected:
    void SetUp() override
    {
        TestEnvironment::SetUp();
        port = freePort();
        const std::uint16_t addressPort = freePort();
        ASSERT_NE(port, 0);
        ASSERT_NE(addressPort, 0);
        server = startProcess({TAVLO_CHATD_PATH, "--listen", kServerAddress, "--port", std::to_string(port),
                               "--address-port", std::to_string(addressPort)});
        ASSERT_GT(server, 0);
        ASSERT_TRUE(loop.pumpUntil([this] { return serverAccepts(); }, kWaitMs)) << "the chat server did not start";
    }

    void TearDown() override
    {
        if (server > 0) {
            ::kill(server, SIGTERM);
            int exitCode = 0;
            if (waitForProcess(server, loop, kWaitMs, exitCode) != WaitResult::Exited)
                ::kill(server, SIGKILL);
        }
        TestEnvironment::TearDown();
    }

    // One probe connection; the pumpUntil around it retries until the server listens.
    bool serverAccepts()
    {
        std::uint32_t address = 0;
        TcpSocket probe;
        return resolveHost(kServerAddress, address) && probe.create() == SocketError::None &&
               probe.connect(address, port, 200) == SocketError::None;
    }

    PollLoop loop;
    pid_t server = -1;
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

    loop.setMessageHandler([&](unsigned message, std::uintptr_t, std::intptr_t lparam) {
        if (message == kSocketNotificationMessage) {
            closedByServer = closedByServer || notificationEvent(lparam) == FdClose;
            onSocketNotification(&connection, lparam, receiveBuffer, reporter);
        } else if (message == kLinesReadyMessage) {
            std::string_view line;
            while (receiveBuffer.nextLine(line)) {
                events.push_back(parser.parseLine(&connection, line, eventText));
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
    EXPECT_FALSE(closedByServer) << "refused with event " << (events.empty() ? -1 : int(events.back()));
    EXPECT_TRUE(seen(ServerEvent::loginComplete));
    EXPECT_TRUE(seen(ServerEvent::versionReply));
    EXPECT_TRUE(seen(ServerEvent::motdLine));
    EXPECT_NE(loginText.find("End of /MOTD"), std::string::npos);
    EXPECT_TRUE(host.calls.empty()) << host.calls.front();
    connection.close();
}

}  // namespace
}  // namespace tavlo::test

/*
 * Tests the TCP socket layer. TcpSocket wraps a descriptor with connect, send and receive, and
 * reports failures as SocketError numbers through its return values and lastError. It can also
 * post notifications to a ManualLoop as messages whose wparam is the socket's serial and whose
 * lparam packs an event and an error. The fixture connects a client to a server end accepted in
 * the test, so the peer can be driven with raw socket calls. The remaining tests cover connect
 * failures, closed sockets, the errno mapping, the notification word, name resolution and listen
 * errors.
 */
#include "platform/ManualLoop.h"
#include "platform/Sockets.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <cerrno>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <string>
#include <sys/socket.h>
#include <unistd.h>
#include <vector>

namespace tavlo {
namespace {

// Message number given to enableNotifications; the handler checks every message against it.
constexpr unsigned kNotifyMessage = 1025;
// Upper bound in milliseconds for connects and for waiting on notifications, so a broken case
// fails instead of hanging.
constexpr Millis kEventLimitMs = 5000;

// htonl gives the loopback address in network byte order, the form connect takes and resolveHost
// returns here.
std::uint32_t loopback()
{
    return htonl(INADDR_LOOPBACK);
}

struct Notification {
    std::uintptr_t socket;
    unsigned event;
    int error;
};

// A client socket connected to a server end accepted here, with notifications on a ManualLoop.
class ConnectedSocketTest : public ::testing::Test {
protected:
    // Port 0 lets the system choose a free port, which localPort reads back. The connect completes
    // through the listen queue before accept is called. The handler is installed before
    // notifications are enabled, so no message arrives without one.
    void SetUp() override
    {
        listener = listenTcp("127.0.0.1", 0);
        ASSERT_GE(listener, 0);
        const int port = localPort(listener);
        ASSERT_GT(port, 0);
        ASSERT_EQ(client.create(), 0);
        ASSERT_EQ(client.bindAny(), 0);
        ASSERT_EQ(client.connect(loopback(), static_cast<std::uint16_t>(port), kEventLimitMs), 0);
        server = ::accept(listener, nullptr, nullptr);
        ASSERT_GE(server, 0);
        loop.setMessageHandler([this](unsigned message, std::uintptr_t wparam, std::intptr_t lparam) {
            EXPECT_EQ(message, kNotifyMessage);
            notifications.push_back({wparam, notificationEvent(lparam), notificationError(lparam)});
        });
        ASSERT_EQ(client.enableNotifications(loop, kNotifyMessage), 0);
    }

    void TearDown() override
    {
        client.close();
        if (server >= 0)
            ::close(server);
        ::close(listener);
    }

    bool waitForNotifications(std::size_t count)
    {
        // True once at least count notifications have arrived within kEventLimitMs.
        return loop.pumpUntil([&] { return notifications.size() >= count; }, kEventLimitMs);
    }

    void serverSends(const std::string& text)
    {
        ASSERT_EQ(::send(server, text.data(), text.size(), 0), static_cast<ssize_t>(text.size()));
    }

    void resetFromServer()
    {
        // SO_LINGER on with a zero timeout makes close send a reset instead of an orderly close.
        // server becomes -1 so TearDown does not close it again.
        const linger abortive{1, 0};
        ASSERT_EQ(::setsockopt(server, SOL_SOCKET, SO_LINGER, &abortive, sizeof abortive), 0);
        ::close(server);
        server = -1;
    }

    // Makes a single receive call, not a loop. It returns whatever that call delivered, up to
    // capacity bytes, or "<error>" when it returns a negative count, leaving the reason in
    // lastError.
    std::string receiveAll(std::size_t capacity)
    {
        std::string buffer(capacity, '\0');
        const long n = client.receive(buffer.data(), buffer.size());
        return n < 0 ? "<error>" : buffer.substr(0, static_cast<std::size_t>(n));
    }

    ManualLoop loop;
    TcpSocket client;
    int listener = -1;
    int server = -1;
    std::vector<Notification> notifications;
};

TEST_F(ConnectedSocketTest, SmallWritesAreSentWithoutDelay)
{
    // TCP_NODELAY must be on for the client, so short lines are not held back by Nagle's
    // algorithm.
    int noDelay = 0;
    socklen_t size = sizeof noDelay;
    ASSERT_EQ(::getsockopt(client.fd(), IPPROTO_TCP, TCP_NODELAY, &noDelay, &size), 0);
    EXPECT_NE(noDelay, 0);
}

// close then create hands out the same descriptor number, but notifications carry the serial in
// wparam. A fresh serial keeps messages for the old socket from matching the new one.
TEST(TcpSocketSerial, ASocketMadeOnAReusedDescriptorHasANewSerial)
{
    TcpSocket first;
    ASSERT_EQ(first.create(), 0);
    const int fd = first.fd();
    const std::uintptr_t serial = first.serial();
    first.close();
    TcpSocket second;
    ASSERT_EQ(second.create(), 0);
    EXPECT_EQ(second.fd(), fd) << "the system hands the lowest free descriptor out again";
    EXPECT_NE(second.serial(), serial);
}

TEST_F(ConnectedSocketTest, DataIsReportedOnceUntilReceiveIsCalledAgain)
{
    serverSends("abc");
    ASSERT_TRUE(waitForNotifications(1));
    EXPECT_EQ(notifications[0].socket, client.serial());
    EXPECT_EQ(notifications[0].event, FdRead);
    EXPECT_EQ(notifications[0].error, 0);

    // More data while no receive() has been made: no second notification.
    serverSends("def");
    // Running the loop twice gives a second notification every chance to appear.
    loop.runUntilIdle();
    loop.runUntilIdle();
    EXPECT_EQ(notifications.size(), 1u);

    // A 4-byte receive takes "abc" plus the first "d". With "ef" still buffered, that receive
    // leads to a new read notification. The receive after "ef" finds nothing and fails with
    // WouldBlock.
    EXPECT_EQ(receiveAll(4), "abcd");
    ASSERT_TRUE(waitForNotifications(2));
    EXPECT_EQ(notifications[1].event, FdRead);
    EXPECT_EQ(receiveAll(100), "ef");
    EXPECT_EQ(receiveAll(100), "<error>");
    EXPECT_EQ(client.lastError(), SocketError::WouldBlock);
    loop.runUntilIdle();
    EXPECT_EQ(notifications.size(), 2u) << "nothing left to read, nothing reported";
}

TEST_F(ConnectedSocketTest, OrderlyCloseIsReportedOnceWithoutErrorAfterTheData)
{
    // shutdown with SHUT_WR sends the end of stream after the data. Read is reported first, and
    // FdClose with error 0 arrives only after receive has taken the data. A later receive returns
    // 0 bytes.
    serverSends("bye");
    ::shutdown(server, SHUT_WR);
    ASSERT_TRUE(waitForNotifications(1));
    EXPECT_EQ(notifications[0].event, FdRead);
    EXPECT_EQ(receiveAll(100), "bye");
    ASSERT_TRUE(waitForNotifications(2));
    EXPECT_EQ(notifications[1].event, FdClose);
    EXPECT_EQ(notifications[1].error, 0);

    EXPECT_EQ(receiveAll(100), "");
    loop.runUntilIdle();
    EXPECT_EQ(notifications.size(), 2u);
}

TEST_F(ConnectedSocketTest, ResetIsReportedAsCloseWithConnectionReset)
{
    // The abortive close arrives as FdClose carrying ConnectionReset, not as a read event.
    resetFromServer();
    ASSERT_TRUE(waitForNotifications(1));
    EXPECT_EQ(notifications[0].event, FdClose);
    EXPECT_EQ(notifications[0].error, SocketError::ConnectionReset);
}

TEST_F(ConnectedSocketTest, SendingToAResetPeerFailsWithoutKillingTheProcess)
{
    // A write to a reset connection raises SIGPIPE by default. The process survives only if send
    // keeps that from ending it and returns -1 with ConnectionReset instead.
    resetFromServer();
    ASSERT_TRUE(waitForNotifications(1));
    const std::string line = "PRIVMSG #x :hello\r\n";
    long result = 0;
    // The first send after the reset may still be accepted locally.
    for (int attempt = 0; attempt < 3 && result >= 0; ++attempt)
        result = client.send(line.data(), line.size());
    EXPECT_EQ(result, -1);
    EXPECT_EQ(client.lastError(), SocketError::ConnectionReset);
}

TEST_F(ConnectedSocketTest, SendDeliversEverythingAndGivesUpOnAPeerThatDoesNotRead)
{
    // send returns the full 100000 only once every byte is queued, across partial writes. The
    // server then reads in chunks until it has them all.
    const std::string line(100000, 'x');
    ASSERT_EQ(client.send(line.data(), line.size()), static_cast<long>(line.size()));
    std::string received;
    char buffer[65536];
    while (received.size() < line.size()) {
        const ssize_t n = ::recv(server, buffer, sizeof buffer, 0);
        ASSERT_GT(n, 0);
        received.append(buffer, static_cast<std::size_t>(n));
    }
    EXPECT_EQ(received, line);

    // Far more than the socket buffers hold; the server never reads it.
    client.setSendTimeout(100);
    const std::vector<char> flood(64 << 20, 'y');
    EXPECT_EQ(client.send(flood.data(), flood.size()), -1);
    EXPECT_EQ(client.lastError(), SocketError::TimedOut);
}

TEST_F(ConnectedSocketTest, DisabledNotificationsReportNothing)
{
    // Once notifications are disabled the descriptor is no longer watched, so neither the data nor
    // the reset is reported.
    client.disableNotifications();
    EXPECT_FALSE(loop.isWatched(client.fd()));
    serverSends("abc");
    resetFromServer();
    loop.runUntilIdle();
    EXPECT_TRUE(notifications.empty());
}

TEST(SocketsTest, ConnectToAClosedPortIsRefused)
{
    // The port is bound and then closed so nothing listens there. connect returns the refusal and
    // also keeps it in lastError.
    const int listener = listenTcp("127.0.0.1", 0);
    ASSERT_GE(listener, 0);
    const int port = localPort(listener);
    ::close(listener);

    TcpSocket socket;
    ASSERT_EQ(socket.create(), 0);
    EXPECT_EQ(socket.connect(loopback(), static_cast<std::uint16_t>(port), kEventLimitMs),
              SocketError::ConnectionRefused);
    EXPECT_EQ(socket.lastError(), SocketError::ConnectionRefused);
}

TEST(SocketsTest, ConnectIsBoundedInTime)
{
    // A listener that never accepts: once its queue is full, further connects get no answer.
    const int listener = listenTcp("127.0.0.1", 0, 0);
    ASSERT_GE(listener, 0);
    const auto port = static_cast<std::uint16_t>(localPort(listener));
    std::vector<TcpSocket> sockets(8);
    int result = 0;
    for (std::size_t i = 0; i < sockets.size() && result == 0; ++i) {
        ASSERT_EQ(sockets[i].create(), 0);
        result = sockets[i].connect(loopback(), port, 200);
    }
    EXPECT_EQ(result, SocketError::TimedOut);
    ::close(listener);
}

TEST(SocketsTest, CallsOnAClosedSocketFailWithNotSocket)
{
    // A socket that was never created has no descriptor. Calls returning a code give NotSocket,
    // while send and receive return -1 and leave NotSocket in lastError.
    TcpSocket socket;
    ManualLoop loop;
    char buffer[4];
    EXPECT_EQ(socket.bindAny(), SocketError::NotSocket);
    EXPECT_EQ(socket.connect(loopback(), 1, 10), SocketError::NotSocket);
    EXPECT_EQ(socket.enableNotifications(loop, kNotifyMessage), SocketError::NotSocket);
    EXPECT_EQ(socket.send("x", 1), -1);
    EXPECT_EQ(socket.receive(buffer, sizeof buffer), -1);
    EXPECT_EQ(socket.lastError(), SocketError::NotSocket);
}

TEST(SocketsTest, ErrnoValuesMapToTheClientsNumbers)
{
    // Each errno maps to a fixed client number. EPIPE shares ConnectionReset with ECONNRESET, and
    // values with no mapping of their own go to SystemCallFailure.
    const struct {
        int err;
        int expected;
    } cases[] = {
        {0, SocketError::None},
        {EAGAIN, SocketError::WouldBlock},
        {EINPROGRESS, SocketError::InProgress},
        {ECONNREFUSED, SocketError::ConnectionRefused},
        {ECONNRESET, SocketError::ConnectionReset},
        {EPIPE, SocketError::ConnectionReset},
        {ETIMEDOUT, SocketError::TimedOut},
        {ENOBUFS, SocketError::NoBufferSpace},
        {ENOTCONN, SocketError::NotConnected},
        {ENETUNREACH, SocketError::NetworkUnreachable},
        {EHOSTUNREACH, SocketError::HostUnreachable},
        {EADDRNOTAVAIL, SocketError::AddressNotAvailable},
        {EINTR, 10004},
        {EINVAL, 10022},
        // Unknown numbers that would otherwise land on ones the client shrugs off (10035, 10036).
        {EDEADLK, SocketError::SystemCallFailure},
        {ENODATA, SocketError::SystemCallFailure},
    };
    for (const auto& c : cases)
        EXPECT_EQ(socketErrorFromErrno(c.err), c.expected) << "errno " << c.err;
}

TEST(SocketsTest, NotificationWordsRoundTrip)
{
    // The word holds the error in its upper 16 bits and the event in its lower ones. The last
    // check pins that layout with the literal numbers.
    const std::intptr_t lparam = makeSocketNotification(FdClose, SocketError::ConnectionReset);
    EXPECT_EQ(notificationEvent(lparam), FdClose);
    EXPECT_EQ(notificationError(lparam), SocketError::ConnectionReset);
    EXPECT_EQ(lparam, (10054 << 16) | 0x20);
}

TEST(SocketsTest, ResolvesNumericAndLocalNames)
{
    std::uint32_t address = 0;
    ASSERT_TRUE(resolveHost("127.0.0.1", address));
    EXPECT_EQ(address, loopback());
    address = 0;
    ASSERT_TRUE(resolveHost("localhost", address));
    EXPECT_EQ(ntohl(address) >> 24, 127u);
    EXPECT_FALSE(resolveHost("", address));
}

TEST(SocketsTest, ListenRejectsABadAddress)
{
    // A non-numeric address makes listenTcp return -1, and localPort given -1 returns -1 too.
    EXPECT_EQ(listenTcp("not an address", 0), -1);
    EXPECT_EQ(localPort(-1), -1);
}

}  // namespace
}  // namespace tavlo

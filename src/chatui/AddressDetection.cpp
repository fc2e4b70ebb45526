#include "chatui/AddressDetection.h"

#include "platform/HostName.h"
#include "platform/Sockets.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace tavlo {

namespace {

constexpr std::size_t kAnswerLength = 4;
constexpr std::size_t kMinAddressLength = 7;

// The four bytes of an address in network order, as dotted decimal.
std::string dottedAddress(const void* networkOrder)
{
    unsigned char bytes[kAnswerLength];
    std::memcpy(bytes, networkOrder, sizeof bytes);
    std::string text;
    for (std::size_t i = 0; i < kAnswerLength; ++i) {
        if (i > 0)
            text += '.';
        text += std::to_string(bytes[i]);
    }
    return text;
}

// The detection server's answer as it arrives; complete with its fourth byte, whether or not
// the server closes then. One byte of room beyond the answer, so that a longer answer that
// arrives together is seen as such.
struct Answer {
    std::array<char, kAnswerLength + 1> bytes{};
    std::size_t length = 0;
    bool ended = false;
    bool failed = false;

    bool finished() const { return ended || failed || length == kAnswerLength; }

    void read(TcpSocket& socket)
    {
        const long n = socket.receive(bytes.data() + length, bytes.size() - length);
        if (n < 0) {
            failed = socket.lastError() != SocketError::WouldBlock;
            return;
        }
        if (n == 0) {
            ended = true;
            return;
        }
        length += static_cast<std::size_t>(n);
        failed = length > kAnswerLength;
    }
};

}  // namespace

bool isValidAddress(std::string_view text)
{
    return text.size() >= kMinAddressLength && text.size() <= kMaxAddressLength &&
           std::all_of(text.begin(), text.end(), [](char c) { return (c >= '0' && c <= '9') || c == '.'; });
}

bool detectPublicAddress(EventLoop& loop, const std::string& host, std::uint16_t port, std::string& address,
                         Millis timeoutMs)
{
    TcpSocket socket;
    std::uint32_t server = 0;
    if (socket.create() != SocketError::None || socket.bindAny() != SocketError::None || !resolveHost(host, server) ||
        socket.connect(server, port, timeoutMs) != SocketError::None)
        return false;
    Answer answer;
    const int fd = socket.fd();
    loop.watch(fd, IoRead, [&](int, unsigned) {
        answer.read(socket);
        // A socket at its end stays readable: left watched, it would keep the loop busy.
        if (answer.finished())
            loop.unwatch(fd);
    });
    loop.pumpUntil([&] { return answer.finished(); }, timeoutMs);
    loop.unwatch(fd);
    if (answer.failed || answer.length != kAnswerLength)
        return false;
    address = dottedAddress(answer.bytes.data());
    return true;
}

bool addressOfHost(const std::string& hostName, std::string& address)
{
    std::uint32_t resolved = 0;
    if (!resolveHost(hostName, resolved))
        return false;
    address = dottedAddress(&resolved);
    return true;
}

bool detectLocalAddress(std::string& address)
{
    const std::string name = localHostName();
    return !name.empty() && addressOfHost(name, address);
}

AddressDetectors networkDetectors(EventLoop& loop, std::string host)
{
    return {
        [&loop, host = std::move(host)](std::string& address) {
            return detectPublicAddress(loop, host, kAddressDetectionPort, address);
        },
        [](std::string& address) { return detectLocalAddress(address); },
    };
}

}  // namespace tavlo

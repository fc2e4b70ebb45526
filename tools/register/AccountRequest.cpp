/*
 * Asks a chat server to register a nickname. It resolves and connects, sends one REGISTER line,
 * then reads reply lines until one settles the request, answering PINGs along the way, and finally
 * sends QUIT. settle maps each reply to an AccountOutcome. awaitAnswer owns the line buffer and
 * the single 30-second deadline. Failures at any step come back as an outcome in the
 * AccountAnswer.
 */
#include "AccountRequest.h"

#include "ServerReply.h"
#include "platform/Sockets.h"

#include <cerrno>
#include <chrono>
#include <poll.h>

namespace tavlo::account {
namespace {

constexpr std::chrono::milliseconds kAnswerTimeout{30000};
// The protocol's longest line, line end included.
constexpr std::size_t kMaxLineLength = 512;
constexpr int kAccountRegistered = 390;
constexpr int kAccountRefused = 391;
constexpr int kNicknameErroneous = 432;
constexpr int kNicknameRegistered = 433;
// Error replies are numbered 400 to 599; other numerics are information.
constexpr int kFirstErrorNumeric = 400;
constexpr int kLastErrorNumeric = 599;

bool sendLine(TcpSocket& socket, const std::string& line)
{
    const std::string bytes = line + "\r\n";
    // A partial send counts as a failure; the rest is not retried.
    return socket.send(bytes.data(), bytes.size()) == static_cast<long>(bytes.size());
}

std::string printable(std::string text)
{
    // Bytes below 0x20 and DEL become '?', so control characters in the server's text are not
    // shown raw.
    for (char& c : text)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f)
            c = '?';
    return text;
}

// The answer a line settles, or false for lines that leave the request open.
bool settle(const ServerReply& reply, TcpSocket& socket, AccountAnswer& answer)
{
    if (reply.command == "PING") {
        // The PING is answered to keep the connection alive, and the request stays open.
        sendLine(socket, "PONG :" + reply.param(0));
        return false;
    }
    // The reason is the last parameter, usually the trailing text; it is empty when the line has
    // none.
    const std::string reason = reply.params.empty() ? std::string() : printable(reply.params.back());
    if (reply.command == "ERROR") {
        answer = {AccountOutcome::ServerClosed, reason};
        return true;
    }
    const int numeric = reply.numeric();
    switch (numeric) {
    case kAccountRegistered:
        answer = {AccountOutcome::Registered, reason};
        return true;
    case kNicknameRegistered:
        answer = {AccountOutcome::Taken, reason};
        return true;
    case kNicknameErroneous:
        answer = {AccountOutcome::NicknameRejected, reason};
        return true;
    case kAccountRefused:
        answer = {AccountOutcome::Refused, reason};
        return true;
    default:
        // Any other numeric from 400 to 599 ends the request as ServerError; values outside that
        // range are information and keep it waiting.
        if (numeric < kFirstErrorNumeric || numeric > kLastErrorNumeric)
            return false;
        answer = {AccountOutcome::ServerError, reason};
        return true;
    }
}

AccountAnswer awaitAnswer(TcpSocket& socket)
{
    using Clock = std::chrono::steady_clock;
    // The deadline is fixed once, so PINGs and information lines cannot stretch the wait past 30
    // seconds.
    const Clock::time_point deadline = Clock::now() + kAnswerTimeout;
    std::string pending;
    for (;;) {
        // Every complete line in the buffer is handled before reading more; a partial line stays
        // in pending.
        for (std::size_t end = pending.find('\n'); end != std::string::npos; end = pending.find('\n')) {
            std::string line = pending.substr(0, end);
            pending.erase(0, end + 1);
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            AccountAnswer answer;
            if (settle(parseServerReply(line), socket, answer))
                return answer;
        }
        // Once complete lines are removed, 512 or more bytes without LF cannot be a protocol line,
        // so the wait ends as Garbled.
        if (pending.size() >= kMaxLineLength)
            return {AccountOutcome::Garbled, {}};
        // The time left is recomputed on each pass, so poll's timeout shrinks toward the deadline.
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0)
            return {AccountOutcome::NoAnswer, {}};
        pollfd watched{socket.fd(), POLLIN, 0};
        const int ready = ::poll(&watched, 1, static_cast<int>(left.count()));
        if (ready == 0)
            return {AccountOutcome::NoAnswer, {}};
        if (ready < 0) {
            // An interrupted poll retries, with the time left recalculated on the next pass.
            if (errno == EINTR)
                continue;
            return {AccountOutcome::ConnectionLost, {}};
        }
        char chunk[kMaxLineLength];
        const long got = socket.receive(chunk, sizeof chunk);
        if (got > 0)
            pending.append(chunk, static_cast<std::size_t>(got));
        else if (got == 0 || socket.lastError() != SocketError::WouldBlock)
            return {AccountOutcome::ConnectionLost, {}};
    }
}

}  // namespace

AccountAnswer requestAccount(const ServerSettings& server, const std::string& nickname, const std::string& password)
{
    std::uint32_t address = 0;
    if (!resolveHost(server.host, address))
        return {AccountOutcome::HostNotFound, {}};
    TcpSocket socket;
    int error = socket.create();
    if (error == SocketError::None)
        error = socket.connect(address, server.port, server.connectTimeoutMs);
    // Unreachable keeps the socket's error code, so the caller can tell why the connection failed.
    if (error != SocketError::None)
        return {AccountOutcome::Unreachable, {}, error};
    if (!sendLine(socket, "REGISTER " + nickname + " :" + password))
        return {AccountOutcome::ConnectionLost, {}};
    AccountAnswer answer = awaitAnswer(socket);
    // Leave politely; the answer is what counts, so a failed QUIT changes nothing.
    if (answer.outcome != AccountOutcome::ConnectionLost)
        sendLine(socket, "QUIT");
    return answer;
}

}  // namespace tavlo::account

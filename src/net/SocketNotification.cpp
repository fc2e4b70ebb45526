/*
 * Turns one socket notification into a SocketNotice. It drops notifications for an absent or
 * replaced socket, and reports errors carried in lparam or returned by the read. A close event or
 * a zero-byte read ends the stream. Otherwise it appends one chunk to the receive buffer and posts
 * the lines-ready message, so lines are parsed later on the loop.
 */
#include "net/SocketNotification.h"

#include "net/ErrorReporter.h"
#include "net/Messages.h"
#include "net/ReceiveBuffer.h"
#include "net/ServerConnection.h"
#include "platform/Sockets.h"

namespace tavlo {

SocketNotice onSocketNotification(ServerConnection* connection, std::uintptr_t socket, std::intptr_t lparam,
                                  ReceiveBuffer& buffer, ErrorReporter& reporter)
{
    // A notification queued before the socket was closed or replaced carries an older serial, and
    // the comparison drops it.
    if (connection == nullptr || connection->socketHandle() == -1 || connection->socket().serial() != socket)
        return SocketNotice::Ignored;
    if (int error = notificationError(lparam); error != SocketError::None) {
        reporter.reportSocketError(error);
        return SocketNotice::Failed;
    }
    if (notificationEvent(lparam) == FdClose)
        return SocketNotice::StreamEnded;
    if (notificationEvent(lparam) != FdRead)
        return SocketNotice::Ignored;
    // Only kReceiveChunk bytes are read into a zeroed buffer three bytes larger, so the bytes
    // after the data stay NUL.
    char chunk[kReceiveChunk + 3] = {};
    const long received = connection->socket().receive(chunk, kReceiveChunk);
    if (received < 0) {
        const int error = connection->socket().lastError();
        // Nothing to read after a read notification is no failure; a later notification tries
        // again.
        if (error == SocketError::WouldBlock || error == SocketError::InProgress)
            return SocketNotice::Ignored;
        reporter.reportSocketError(error);
        return SocketNotice::Failed;
    }
    if (received == 0)
        return SocketNotice::StreamEnded;
    if (!buffer.appendReceived(chunk, static_cast<std::size_t>(received))) {
        reporter.fatalError(StringId::OutOfMemory);
        return SocketNotice::Failed;
    }
    connection->notifyWindow().post(kLinesReadyMessage, 0, 0);
    return SocketNotice::Received;
}

}  // namespace tavlo

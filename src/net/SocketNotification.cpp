#include "net/SocketNotification.h"

#include "net/ErrorReporter.h"
#include "net/Messages.h"
#include "net/ReceiveBuffer.h"
#include "net/ServerConnection.h"
#include "platform/Sockets.h"

namespace tavlo {

void onSocketNotification(ServerConnection* connection, std::intptr_t lparam, ReceiveBuffer& buffer,
                          ErrorReporter& reporter)
{
    if (int error = notificationError(lparam); error != SocketError::None) {
        reporter.reportSocketError(error);
        return;
    }
    if (connection == nullptr || connection->socketHandle() == -1)
        return;
    if (notificationEvent(lparam) != FdRead)
        return;
    char chunk[kReceiveChunk + 3] = {};
    const long received = connection->socket().receive(chunk, kReceiveChunk);
    if (received < 0) {
        const int error = connection->socket().lastError();
        if (error != SocketError::WouldBlock && error != SocketError::InProgress)
            reporter.reportSocketError(error);
        return;
    }
    if (received == 0)
        return;
    if (!buffer.appendReceived(chunk, static_cast<std::size_t>(received))) {
        reporter.fatalError(StringId::OutOfMemory);
        return;
    }
    connection->notifyWindow().post(kLinesReadyMessage, 0, 0);
}

}  // namespace tavlo

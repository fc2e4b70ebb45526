#pragma once

#include <cstdint>

namespace tavlo {

class ErrorReporter;
class ReceiveBuffer;
class ServerConnection;

// What a socket notification meant for the session.
enum class SocketNotice {
    // For no socket of the current connection (one closed since), or nothing to do.
    Ignored,
    // Data arrived; the lines-ready message is posted.
    Received,
    // A socket error, already reported.
    Failed,
    // The server closed its end: no more lines will come.
    StreamEnded,
};

// The main window's handling of the socket notification message: reads what the chat socket
// has (one read of at most kReceiveChunk bytes) into the receive buffer and posts the
// lines-ready message. `socket` is the notifying socket's serial; `lparam` carries the event in
// its low half and the error in its high half. The end of the stream is reported, never taken
// for silence: a server that closes without a closing line has still ended the session.
SocketNotice onSocketNotification(ServerConnection* connection, std::uintptr_t socket, std::intptr_t lparam,
                                  ReceiveBuffer& buffer, ErrorReporter& reporter);

constexpr unsigned kReceiveChunk = 2049;

}  // namespace tavlo

#pragma once

#include <cstdint>

namespace tavlo {

class ErrorReporter;
class ReceiveBuffer;
class ServerConnection;

// The main window's handling of the socket notification message: reads what the chat socket
// has (one read of at most kReceiveChunk bytes) into the receive buffer and posts the
// lines-ready message. `lparam` carries the event in its low half and the error in its high
// half. An orderly close does nothing here: the server's closing line says it.
void onSocketNotification(ServerConnection* connection, std::intptr_t lparam, ReceiveBuffer& buffer,
                          ErrorReporter& reporter);

constexpr unsigned kReceiveChunk = 2049;

}  // namespace tavlo

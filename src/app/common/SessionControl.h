#pragma once

#include <string>
#include <string_view>

namespace tavlo {

class ServerConnection;

// What other features ask of the session: the connection, the user's own name, and the verbs
// that start and end a session.
class SessionControl {
public:
    virtual ~SessionControl() = default;
    // Null when there is no connection.
    virtual ServerConnection* connection() = 0;
    virtual bool connected() const = 0;
    virtual bool connecting() const = 0;
    // The login identity's nickname, with or without a connection.
    virtual std::string nickname() const = 0;
    virtual bool isOwnNickname(std::string_view name) const = 0;
    // The current channel ("" without a connection).
    virtual std::string currentChannel() const = 0;
    // Mode 4 for a normal connect, 6 for a reconnect after a game.
    virtual void connect(int mode) = 0;
    // The user's disconnect: the session resets and QUIT is sent.
    virtual void disconnect() = 0;
    // The connection ends without QUIT (an update refused it): the session resets.
    virtual void closeConnection() = 0;
    // A version check passed before the login: the identity counts as confirmed and the
    // connection is made.
    virtual void connectConfirmed() = 0;
};

}  // namespace tavlo

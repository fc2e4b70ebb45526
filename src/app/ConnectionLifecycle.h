#pragma once

namespace tavlo {

class MainContext;

// Connecting and disconnecting, with the progress window, the status texts and the reset of
// the windows that go with them.
class ConnectionLifecycle {
public:
    explicit ConnectionLifecycle(MainContext& context) : context_(context) {}
    // Mode 4 for a normal connect, 6 for a reconnect after a game.
    void connect(int mode);
    // Only while connected or connecting: the windows reset and, unless quitting, QUIT.
    void disconnect();
    // The server closed the session: the windows show the disconnected state.
    void resetToDisconnected();

private:
    // Asks for the nickname and password when the identity is not confirmed yet.
    void confirmIdentity();
    void resetWindows();
    void clearSession();

    MainContext& context_;
};

}  // namespace tavlo

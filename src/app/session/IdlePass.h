#pragma once

namespace tavlo {

class ChannelControl;
struct ClientParts;
class Session;

// The main window's idle pass: the stored-nickname check the first time, then the NAMES and
// LIST refreshes that events asked for (never sent from inside the dispatcher). The loop runs it
// only at its outermost level, never inside a modal box.
class IdlePass {
public:
    IdlePass(ClientParts& parts, Session& session, ChannelControl& channel)
        : parts_(parts), session_(session), channel_(channel)
    {
    }
    void run();
    // The start-up check is left out (a test that connects by itself).
    void skipStartupCheck() { firstIdle_ = false; }

private:
    void checkStoredNickname();
    static bool storedNicknameExists();
    // Offers the account program; true when it was started and the client quits.
    bool offerRegistration();

    ClientParts& parts_;
    Session& session_;
    ChannelControl& channel_;
    bool firstIdle_ = true;
};

}  // namespace tavlo

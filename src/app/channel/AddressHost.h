#pragma once

#include "chatui/AddressAnnouncement.h"

namespace tavlo {

struct ClientParts;
class GameControl;
class SessionControl;

// What the address announcement asks of the application: the HOST command, the hold on server
// lines in a game channel, and the front end's address dialog.
class AddressHost : public AddressAnnouncementHost, public AddressDialogRunner {
public:
    AddressHost(ClientParts& parts, SessionControl& session, GameControl& game)
        : parts_(parts), session_(session), game_(game)
    {
    }

    bool hostAddress(const std::string& nicknames, const std::string& address) override;
    bool inGameChannel() const override;
    void holdServerLines() override;
    void releaseServerLines() override;

    bool run(AddressDialog& dialog) override;

private:
    ClientParts& parts_;
    SessionControl& session_;
    GameControl& game_;
};

}  // namespace tavlo

#pragma once

#include "chatui/AddressAnnouncement.h"

namespace tavlo {

class MainContext;

// The main context as the address announcement sees it: the HOST command, the hold on server
// lines in a game channel, and the front end's address dialog.
class ContextAddressHost : public AddressAnnouncementHost, public AddressDialogRunner {
public:
    explicit ContextAddressHost(MainContext& context) : context_(context) {}

    bool hostAddress(const std::string& nicknames, const std::string& address) override;
    bool inGameChannel() const override;
    void setDispatchSuspended(bool suspended) override;
    void processHeldLines() override;

    bool run(AddressDialog& dialog) override;

private:
    MainContext& context_;
};

}  // namespace tavlo

/*
 * Adapts the session, game and line-hold parts of the application to the two interfaces the
 * address announcement needs. Each call is forwarded to the matching part, and the class keeps no
 * state of its own.
 */
#include "app/channel/AddressHost.h"

#include "app/common/ClientParts.h"
#include "app/common/GameControl.h"
#include "app/common/LinesHold.h"
#include "app/common/SessionControl.h"
#include "app/frontend/AppServices.h"
#include "app/frontend/DialogRunner.h"
#include "net/ServerConnection.h"

namespace tavlo {

bool AddressHost::hostAddress(const std::string& nicknames, const std::string& address)
{
    ServerConnection* connection = session_.connection();
    // Without a live connection the HOST command is reported as failed.
    return connection && connection->hostAddress(nicknames.c_str(), address.c_str());
}

bool AddressHost::inGameChannel() const { return game_.inGameChannel(); }

void AddressHost::holdServerLines() { parts_.hold.hold(); }

void AddressHost::releaseServerLines() { parts_.hold.release(); }

bool AddressHost::run(AddressDialog& dialog) { return parts_.services.dialogs.runAddressDialog(dialog); }

}  // namespace tavlo

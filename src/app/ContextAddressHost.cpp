/*
 * Adapts the main context to the address announcement's host and dialog-runner interfaces. Each
 * call goes to the connection, the app state, the dispatcher or the front end's dialogs.
 */
#include "app/ContextAddressHost.h"

#include "app/AppMessages.h"
#include "app/DialogRunner.h"
#include "app/MainContext.h"

namespace tavlo {

bool ContextAddressHost::hostAddress(const std::string& nicknames, const std::string& address)
{
    ServerConnection* connection = context_.connection();
    // Returns false when there is no connection.
    return connection && connection->hostAddress(nicknames.c_str(), address.c_str());
}

bool ContextAddressHost::inGameChannel() const { return context_.state.inGameChannel; }

void ContextAddressHost::setDispatchSuspended(bool suspended) { context_.setDispatchSuspended(suspended); }

// Posting the lines-ready message lets the loop dispatch the lines held while dispatch was
// suspended.
void ContextAddressHost::processHeldLines() { context_.loop().post(kLinesReadyMessage); }

bool ContextAddressHost::run(AddressDialog& dialog) { return context_.services().dialogs.runAddressDialog(dialog); }

}  // namespace tavlo

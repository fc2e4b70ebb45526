/*
 * Implements the version check's host callbacks on the main context: sending the check over the
 * connection, asking the game link whether a game is running, and undoing a pending join or
 * closing the window.
 */
#include "app/ContextUpdateHost.h"

#include "app/MainContext.h"

namespace tavlo {

bool ContextUpdateHost::sendVersionCheck(std::int32_t sku, std::uint32_t version)
{
    ServerConnection* connection = context_.connection();
    // Returns false when there is no connection.
    return connection && connection->versionCheck(sku, version);
}

bool ContextUpdateHost::isGameRunning(const std::string& serviceName)
{
    return context_.gameLink().isGameRunning(serviceName);
}

void ContextUpdateHost::disconnect() { context_.disconnect(); }

void ContextUpdateHost::closeConnection() { context_.closeSession(); }

void ContextUpdateHost::resetFailedJoin() { context_.membership().joinFailed(); }

// Only the pending flags are cleared. resetFailedJoin instead goes through joinFailed, which also
// resets the channel.
void ContextUpdateHost::dropPendingRequest()
{
    context_.state.joinPending = false;
    context_.state.createPending = false;
}

void ContextUpdateHost::closeMainWindow() { context_.closeMainWindow(0); }

}  // namespace tavlo

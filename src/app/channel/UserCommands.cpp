/*
 * Runs the user-list commands by handing them to UserActions, which works on the user list and
 * calls back through the private UserActionsSender overrides to send kicks, bans and operator
 * grants over the session's connection. Each public command first resumes the channel view, then
 * builds a context from the nickname and whether a channel is open, and passes the returned result
 * to finish. Each send returns false when there is no connection.
 */
#include "app/channel/UserCommands.h"

#include "app/channel/ChannelState.h"
#include "app/common/ClientParts.h"
#include "app/common/SessionControl.h"
#include "app/frontend/MessageOperations.h"
#include "chatui/ChannelView.h"
#include "net/ErrorReporter.h"
#include "net/ServerConnection.h"

namespace tavlo {

// actions_ is declared last, so parts_, channel_ and session_ are already set when it receives
// *this as its sender.
UserCommands::UserCommands(ClientParts& parts, ChannelState& channel, SessionControl& session)
    : parts_(parts), channel_(channel), session_(session), actions_(parts.users, *this)
{
}

UserActionContext UserCommands::actionContext() const
{
    // The context is rebuilt on every command, so it reflects the current nickname and channel.
    return {session_.nickname(), channel_.inChannel()};
}

void UserCommands::finish(const UserActionResult& result)
{
    // Each id becomes its own message under the error caption.
    for (const int id : result.messageIds)
        parts_.messages.showMessage(id, StringId::ErrorCaption);
    // A stale list is refreshed by a NAMES request.
    if (result.refreshNames)
        channel_.requestNames();
}

void UserCommands::squelchSelected()
{
    // Each command resumes the view before it acts.
    parts_.view.resume();
    finish(actions_.squelchSelected(actionContext()));
}

void UserCommands::kickSelected(bool ban)
{
    parts_.view.resume();
    finish(actions_.kickSelected(actionContext(), ban));
}

void UserCommands::squelchClicked()
{
    parts_.view.resume();
    finish(actions_.squelchClicked(actionContext()));
}

void UserCommands::kickClicked(bool ban)
{
    parts_.view.resume();
    finish(actions_.kickClicked(actionContext(), ban));
}

void UserCommands::makeOperatorClicked()
{
    parts_.view.resume();
    finish(actions_.makeOperatorClicked(actionContext()));
}

bool UserCommands::kick(const std::string& nickname)
{
    ServerConnection* connection = session_.connection();
    // Without a connection this is false; otherwise it returns the connection's result.
    return connection && connection->kick(nickname.c_str());
}

bool UserCommands::kickBan(const std::string& nickname)
{
    ServerConnection* connection = session_.connection();
    return connection && connection->kickBan(nickname.c_str());
}

bool UserCommands::makeOperator(const std::string& nickname)
{
    ServerConnection* connection = session_.connection();
    return connection && connection->makeOperator(nickname.c_str());
}

}  // namespace tavlo

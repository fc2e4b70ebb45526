/*
 * Runs the user-list commands of the menu and the popup. Each command resumes the channel view,
 * lets the actions object decide using the current nickname and whether the user is in a channel,
 * then shows any resulting message ids as error boxes and asks for a fresh names list when the
 * result says so. kick, kickBan and makeOperator send through the live connection and return false
 * when there is none.
 */
#include "app/UserCommands.h"

#include "app/MainContext.h"

namespace tavlo {

UserCommands::UserCommands(MainContext& context) : context_(context), actions_(context.users(), *this) {}

UserActionContext UserCommands::actionContext() const
{
    // The action context is built anew on every call, so it always carries the current nickname
    // and channel state.
    return {context_.identity().nickname, context_.state.inChannel};
}

void UserCommands::finish(const UserActionResult& result)
{
    // Each message id gets its own box, shown in the result's order.
    for (const int id : result.messageIds)
        context_.showMessage(id, StringId::ErrorCaption);
    if (result.refreshNames)
        context_.requestNames();
}

void UserCommands::squelchSelected()
{
    context_.channelView().resume();
    finish(actions_.squelchSelected(actionContext()));
}

void UserCommands::kickSelected(bool ban)
{
    context_.channelView().resume();
    finish(actions_.kickSelected(actionContext(), ban));
}

void UserCommands::squelchClicked()
{
    context_.channelView().resume();
    finish(actions_.squelchClicked(actionContext()));
}

void UserCommands::kickClicked(bool ban)
{
    context_.channelView().resume();
    finish(actions_.kickClicked(actionContext(), ban));
}

void UserCommands::makeOperatorClicked()
{
    context_.channelView().resume();
    finish(actions_.makeOperatorClicked(actionContext()));
}

bool UserCommands::kick(const std::string& nickname)
{
    ServerConnection* connection = context_.connection();
    // Without a connection the command reports failure and nothing is sent.
    return connection && connection->kick(nickname.c_str());
}

bool UserCommands::kickBan(const std::string& nickname)
{
    ServerConnection* connection = context_.connection();
    return connection && connection->kickBan(nickname.c_str());
}

bool UserCommands::makeOperator(const std::string& nickname)
{
    ServerConnection* connection = context_.connection();
    return connection && connection->makeOperator(nickname.c_str());
}

}  // namespace tavlo

/*
 * Keeps the enabled state of the token buttons in step with which player holds which token, asking
 * the sites for each player's current token and which tokens are held.
 */
#include "lobby/larkspur/LarkspurTokenButtons.h"

namespace tavlo {

void LarkspurTokenButtons::setEnabled(int token, bool enabled)
{
    if (isToken(token))
        enabled_[static_cast<std::size_t>(token)] = enabled;
}

bool LarkspurTokenButtons::giveToken(std::string_view user, std::string_view player, int token)
{
    const auto current = sites_.tokenOf(user, player);
    if (!current || !isTokenOrNone(token))
        return false;
    // Giving a player the token it already holds changes nothing, so its button is not enabled
    // again by mistake.
    if (*current == token)
        return true;
    // setEnabled ignores kNoToken, so a move from no token, or to no token, touches only one
    // button.
    setEnabled(*current, true);
    setEnabled(token, false);
    sites_.showToken(user, player, token);
    return true;
}

void LarkspurTokenButtons::enableFreeTokens()
{
    for (int token = 0; token < kTokenCount; ++token)
        if (!sites_.isHeld(token))
            setEnabled(token, true);
}

}  // namespace tavlo

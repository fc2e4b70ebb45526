#include "lobby/larkspur/LarkspurHostPanel.h"

#include "chatui/NameKey.h"
#include "lobby/LobbyActions.h"
#include "lobby/larkspur/LarkspurText.h"

namespace tavlo {

LarkspurHostPanel::LarkspurHostPanel(LarkspurHost& host, std::string_view ownName, bool tournament)
    : core_(host, ownName, tournament)
{
}

bool LarkspurHostPanel::open()
{
    const bool loaded = core_.loadCaptions(true);
    core_.changed();
    return loaded;
}

void LarkspurHostPanel::pressToken(int token)
{
    if (!controlsEnabled_)
        return;
    const auto player = core_.tokenPressedFor(token);
    if (!player || core_.sites().isHeld(token))
        return;
    core_.send(TokenSet{core_.ownName(), *player, token});
    core_.tokens().giveToken(core_.ownName(), *player, token);
    core_.changed();
}

void LarkspurHostPanel::pressOptionRow(int row)
{
    if (!controlsEnabled_ || !isLarkspurRow(row))
        return;
    const bool set = !rowSet(row);
    core_.setGameOptions(withRow(core_.gameOptions(), row, set));
    core_.send(OptionRowChange{row, set});
    core_.changed();
}

void LarkspurHostPanel::selectTimeout(int index)
{
    if (!controlsEnabled_ || index < 0 || index >= static_cast<int>(kLarkspurTimeouts.size()) ||
        index == timeoutIndex_)
        return;
    timeoutIndex_ = index;
    core_.send(TurnTimeout{timeout()});
    core_.changed();
}

void LarkspurHostPanel::pressStart()
{
    if (!controlsEnabled_)
        return;
    LarkspurHost& host = core_.host();
    if (host.userCount() <= 1) {
        showLobbyError(host, LarkspurText::NoOneElse);
        return;
    }
    if (core_.sites().heldCount() != core_.sites().entryCount()) {
        showLobbyError(host, LarkspurText::TokensMissing);
        return;
    }
    if (!hasCardDeck(core_.gameOptions())) {
        showLobbyError(host, LarkspurText::CardDeckMissing);
        return;
    }
    // Everything that goes into the start data is fixed from here on.
    controlsEnabled_ = false;
    host.sendStartRequest();
    core_.changed();
}

void LarkspurHostPanel::refreshOwnEntry()
{
    core_.tokens().enableFreeTokens();
    core_.changed();
}

void LarkspurHostPanel::applyReceivedOptions(std::string_view text)
{
    const auto received = core_.receive(text);
    if (!received)
        return;
    const LarkspurMessage& message = received->message;
    if (const auto* request = std::get_if<JoinRequest>(&message))
        onJoinRequest(received->sender, *request);
    else if (const auto* list = std::get_if<PlayerList>(&message))
        onPlayerList(received->sender, *list);
    else if (const auto* tokenRequest = std::get_if<TokenRequest>(&message))
        onTokenRequest(received->sender, *tokenRequest);
    core_.changed();
}

void LarkspurHostPanel::onJoinRequest(const std::string& sender, const JoinRequest& request)
{
    if (sameName(request.name, sender))
        core_.sendTo(sender, HostReply{core_.ownName()});
}

// The newcomer registers its site and learns everyone else's, with the tokens held now, before
// the options: so it knows which tokens are taken by the time it can ask for one.
void LarkspurHostPanel::onPlayerList(const std::string& sender, const PlayerList& list)
{
    if (!sameName(list.user, sender))
        return;
    std::vector<std::string> further;
    for (std::size_t i = 1; i < list.players.size(); ++i)
        further.push_back(list.players[i].name);
    LarkspurSites& sites = core_.sites();
    sites.addFurtherPlayers(sender, further);
    for (const std::string& user : sites.users())
        if (!sameName(user, sender))
            core_.sendTo(sender, sites.playerList(user));
    core_.sendTo(sender, OptionMask{core_.gameOptions()});
    core_.sendTo(sender, TurnTimeout{timeout()});
    core_.sendTo(sender, HostIdentity{core_.ownName()});
}

// The sender may ask only for a player of its own site: the request's user and player are the
// sender's word, checked against the user list. Once the start is pressed tokens stay put.
void LarkspurHostPanel::onTokenRequest(const std::string& sender, const TokenRequest& request)
{
    LarkspurSites& sites = core_.sites();
    if (!controlsEnabled_ || !sameName(request.user, sender) || !sites.isAtSite(sender, request.player))
        return;
    if (sites.isHeld(request.token)) {
        core_.sendTo(sender, TokenRefusal{request.player, request.token});
        return;
    }
    core_.send(TokenSet{sender, request.player, request.token});
    core_.tokens().giveToken(sender, request.player, request.token);
}

}  // namespace tavlo

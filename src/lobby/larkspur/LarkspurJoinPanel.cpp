/*
 * Drives a joiner through the channel handshake. The first refresh broadcasts a join request, the
 * host's reply makes the joiner broadcast its own site, and later host messages fill in options,
 * timeout and token holders. The host is recognised as the user list's operator. Player lists are
 * taken from anyone about their own site; everything else is taken only from the host.
 */
#include "lobby/larkspur/LarkspurJoinPanel.h"

#include "chatui/NameKey.h"

namespace tavlo {

LarkspurJoinPanel::LarkspurJoinPanel(LarkspurHost& host, std::string_view ownName, bool tournament)
    : core_(host, ownName, tournament)
{
}

bool LarkspurJoinPanel::open()
{
    const bool loaded = core_.loadCaptions(false);
    core_.changed();
    return loaded;
}

void LarkspurJoinPanel::pressToken(int token)
{
    const auto player = core_.tokenPressedFor(token);
    // Nothing changes locally: the token appears only when the host's TokenSet arrives. When
    // tokenPressedFor yields no player, nothing is sent.
    if (player)
        core_.sendTo(core_.sites().hostName(), TokenRequest{core_.ownName(), *player, token});
}

void LarkspurJoinPanel::refreshOwnEntry()
{
    // hostRequested_ lets the join request go out once; each later join or part only frees tokens.
    if (hostRequested_) {
        core_.tokens().enableFreeTokens();
    } else {
        core_.send(JoinRequest{core_.ownName()});
        hostRequested_ = true;
    }
    core_.changed();
}

void LarkspurJoinPanel::applyReceivedOptions(std::string_view text)
{
    const auto received = core_.receive(text);
    if (!received)
        return;
    const bool fromHost = core_.host().userList().isOperator(received->sender);
    if (const auto* list = std::get_if<PlayerList>(&received->message))
        onPlayerList(received->sender, fromHost, *list);
    else if (fromHost)
        onHostMessage(received->message);
    core_.changed();
}

void LarkspurJoinPanel::onHostMessage(const LarkspurMessage& message)
{
    if (std::holds_alternative<HostReply>(message)) {
        sendOwnSite();
    } else if (const auto* mask = std::get_if<OptionMask>(&message)) {
        core_.setGameOptions(mask->mask);
    } else if (const auto* change = std::get_if<OptionRowChange>(&message)) {
        core_.setGameOptions(withRow(core_.gameOptions(), change->row, change->set));
    } else if (const auto* timeout = std::get_if<TurnTimeout>(&message)) {
        timeout_ = timeout->seconds;
    } else if (const auto* set = std::get_if<TokenSet>(&message)) {
        core_.tokens().giveToken(set->user, set->player, set->token);
    }
}

// This site's players, none holding a token yet, for the host and the other joiners.
void LarkspurJoinPanel::sendOwnSite()
{
    PlayerList list = core_.sites().playerList(core_.ownName());
    for (PlayerToken& player : list.players)
        player.token = kNoToken;
    core_.send(list);
}

// A user's own list registers its further players; only the host's lists say who holds which
// token. The local site's players are entered here and never taken from the wire.
void LarkspurJoinPanel::onPlayerList(const std::string& sender, bool fromHost, const PlayerList& list)
{
    LarkspurSites& sites = core_.sites();
    // For example, joiner B's list about B is taken, but B's list about C is not. No list about
    // this user or about an unlisted user is taken.
    if ((!fromHost && !sameName(sender, list.user)) || sameName(list.user, core_.ownName()) ||
        !sites.isListed(list.user))
        return;
    std::vector<std::string> further;
    // Entries after the first are registered as the user's further players.
    for (std::size_t i = 1; i < list.players.size(); ++i)
        further.push_back(list.players[i].name);
    sites.addFurtherPlayers(list.user, further);
    if (!fromHost)
        return;
    // Host lists also set each listed player's token, the first entry included.
    for (const PlayerToken& player : list.players)
        core_.tokens().giveToken(list.user, player.name, player.token);
}

}  // namespace tavlo

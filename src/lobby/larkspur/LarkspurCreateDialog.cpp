/*
 * Builds a channel-creation request from clamped counts. The maximum player count bounds the site
 * range unless a tournament pins that range to one, and every range change re-clamps the site
 * players.
 */
#include "lobby/larkspur/LarkspurCreateDialog.h"

#include "chatui/NameKey.h"
#include "lobby/larkspur/LarkspurText.h"
#include "lobby/larkspur/LarkspurTokens.h"
#include "platform/TextBounds.h"
#include "platform/StringTable.h"

#include <algorithm>
#include <cstdio>

namespace tavlo {
namespace {

// One site at most fills the channel but for one player.
SpinRange siteRangeFor(int maxPlayers) { return {1, std::min(maxPlayers - 1, kMaxSitePlayers)}; }

std::string channelNameFor(std::string_view nickname)
{
    const std::string format = stringOrStandIn(LarkspurText::ChannelNameFormat);
    const std::string nick(boundedView(nickname, kMaxNickLength));
    char name[kMaxStringLength + 1];
    // The format comes from the string table with the bounded nick as its only argument, and the
    // result is cut to kMaxStringLength bytes.
    std::snprintf(name, sizeof name, format.c_str(), nick.c_str());
    return name;
}

}  // namespace

LarkspurCreateDialog::LarkspurCreateDialog(std::string_view nickname)
    : channelName_(channelNameFor(nickname)), siteRange_(siteRangeFor(maxPlayers_))
{
}

void LarkspurCreateDialog::setSiteRange(SpinRange range)
{
    siteRange_ = range;
    sitePlayers_ = siteRange_.clamp(sitePlayers_);
}

void LarkspurCreateDialog::setTournament(bool checked)
{
    tournament_ = checked;
    // A tournament's {1, 1} range forces the site players to 1.
    setSiteRange(checked ? SpinRange{1, 1} : siteRangeFor(maxPlayers_));
}

void LarkspurCreateDialog::setMaxPlayers(int value)
{
    // For example, 1 becomes 2, and with 2 players the site range is {1, 1}, since one place stays
    // free for another site.
    maxPlayers_ = kMaxPlayersRange.clamp(value);
    if (!tournament_)
        setSiteRange(siteRangeFor(maxPlayers_));
}

void LarkspurCreateDialog::setTopic(std::string_view text) { topic_ = boundedText(text, kMaxTopicLength); }

LarkspurChannelRequest LarkspurCreateDialog::request() const
{
    return {channelName_, kMinPlayers, maxPlayers_, sitePlayers_, tournament_, topic_};
}

}  // namespace tavlo

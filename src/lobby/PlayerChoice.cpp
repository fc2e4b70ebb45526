/*
 * Holds the local player's side and colour for a panel. Choosing one updates the own user-list
 * entry and sends a single SIDE or COLR message. writeTo and readSaved put PNAM, SIDE and COLR at
 * the front of a full string in that fixed order, so reading by position finds them again. Marks
 * for other players' entries go through the same rules.
 */
#include "lobby/PlayerChoice.h"

#include "chatui/NameKey.h"
#include "lobby/LobbyActions.h"
#include "lobby/OptionString.h"

namespace tavlo {

// The name is cut to kMaxNickLength before it is kept or written as PNAM.
PlayerChoice::PlayerChoice(LobbyHost& host, std::string_view ownName, const PlayerRules& rules)
    : host_(host), rules_(rules), ownName_(boundedView(ownName, kMaxNickLength)), colour_(rules.colours.first)
{
}

std::optional<std::int32_t> PlayerChoice::readSaved(OptionReader& reader)
{
    reader.nextNumber();  // the player name
    if (const auto side = reader.nextNumber())
        setSide(*side);
    if (const auto colour = reader.nextNumber(); colour && rules_.colours.holds(*colour))
        return colour;
    return std::nullopt;
}

void PlayerChoice::setSide(std::int32_t side)
{
    if (const auto named = rules_.side(side))
        side_ = *named;
}

bool PlayerChoice::chooseSide(std::int32_t side)
{
    const auto named = rules_.side(side);
    if (!named)
        return false;
    side_ = *named;
    markSide(ownName_, side_);
    sendSingleOption(host_, rules_.sideCode, side_);
    return true;
}

void PlayerChoice::chooseColour(int colour)
{
    // The value is taken as given; the host panel checks isDuskfallColour before calling.
    colour_ = colour;
    sendSingleOption(host_, rules_.colourCode, colour_);
    markColour(ownName_, colour_);
}

void PlayerChoice::paintOwnEntry()
{
    markSide(ownName_, side_);
    markColour(ownName_, colour_);
}

void PlayerChoice::markSide(std::string_view sender, std::int32_t side) { rules_.markSide(host_, sender, side); }

void PlayerChoice::markColour(std::string_view sender, std::int32_t colour)
{
    host_.setUserColour(sender, rules_.colours.nameColour(colour));
}

void PlayerChoice::writeTo(OptionWriter& writer) const
{
    writer.addQuoted(rules_.nameCode, ownName_);
    writer.add(rules_.sideCode, side_);
    writer.add(rules_.colourCode, colour_);
}

}  // namespace tavlo

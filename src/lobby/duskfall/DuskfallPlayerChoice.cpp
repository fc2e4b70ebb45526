/*
 * Holds the local player's country and colour and marks entries in the channel's user list through
 * LobbyHost. chooseCountry and chooseColour store the value, mark the own entry and send a single
 * option; setCountry only stores; markSide and markColour only paint the named entry. writeTo
 * reports the stored values.
 */
#include "lobby/duskfall/DuskfallPlayerChoice.h"

#include "chatui/NameKey.h"
#include "lobby/LobbyActions.h"
#include "lobby/OptionString.h"
#include "lobby/duskfall/DuskfallCodes.h"
#include "lobby/duskfall/DuskfallColours.h"
#include "lobby/duskfall/DuskfallCountries.h"

namespace tavlo {

DuskfallPlayerChoice::DuskfallPlayerChoice(LobbyHost& host, std::string_view ownName)
    : host_(host), ownName_(boundedView(ownName, kMaxNickLength)), colour_(kFirstDuskfallColour)
{
}

void DuskfallPlayerChoice::setCountry(std::int32_t index)
{
    // An invalid index leaves the earlier country.
    if (isDuskfallCountry(index))
        country_ = index;
}

bool DuskfallPlayerChoice::chooseCountry(int index)
{
    if (!isDuskfallCountry(index))
        return false;
    country_ = index;
    // The own entry shows the country before SIDE is sent.
    markSide(ownName_, country_);
    sendSingleOption(host_, codeName(DuskfallCode::SIDE), country_);
    return true;
}

void DuskfallPlayerChoice::chooseColour(int value)
{
    // The value is not checked here, so callers pass only accepted colours.
    colour_ = value;
    sendSingleOption(host_, codeName(DuskfallCode::COLR), colour_);
    markColour(ownName_, colour_);
}

void DuskfallPlayerChoice::paintOwnEntry()
{
    markSide(ownName_, country_);
    markColour(ownName_, colour_);
}

void DuskfallPlayerChoice::markSide(std::string_view sender, std::int32_t side)
{
    host_.setUserBitmap(sender, duskfallSideBitmap(side));
    host_.setUserShortText(sender, duskfallCountryTag(side));
}

void DuskfallPlayerChoice::markColour(std::string_view sender, std::int32_t value)
{
    host_.setUserColour(sender, duskfallNameColour(value));
}

void DuskfallPlayerChoice::writeTo(OptionWriter& writer) const
{
    writer.addQuoted(codeName(DuskfallCode::PNAM), ownName_);
    writer.add(codeName(DuskfallCode::SIDE), country_);
    writer.add(codeName(DuskfallCode::COLR), colour_);
}

}  // namespace tavlo

/*
 * Keeps the local player's side and colour and mirrors them onto user-list entries through the
 * host. The player's own choices are both shown and sent as single options, while a received SIDE
 * or COLR only marks the sender's entry.
 */
#include "lobby/ironvale/IronvalePlayerChoice.h"

#include "lobby/LobbyActions.h"
#include "lobby/OptionString.h"
#include "lobby/ironvale/IronvaleCodes.h"
#include "lobby/ironvale/IronvaleColours.h"
#include "chatui/NameKey.h"

namespace tavlo {
namespace {

// User-list icons of the two sides.
constexpr int kFirstSideBitmap = 322;
constexpr int kSecondSideBitmap = 320;

// Any side but 0 gets the second icon, so a received value that was never normalized still picks
// one of the two.
int sideBitmap(std::int32_t side) { return side == 0 ? kFirstSideBitmap : kSecondSideBitmap; }

}  // namespace

IronvalePlayerChoice::IronvalePlayerChoice(LobbyHost& host, std::string_view ownName)
    : host_(host), ownName_(boundedView(ownName, kMaxNickLength))
{
}

void IronvalePlayerChoice::setSide(int side) { side_ = side == 0 ? 0 : 1; }

void IronvalePlayerChoice::chooseSide(int side)
{
    // Normalized first, so chooseSide(5) stores 1, shows the second icon and sends 1, not 5.
    setSide(side);
    host_.setUserBitmap(ownName_, sideBitmap(side_));
    sendSingleOption(host_, codeName(IronvaleCode::SIDE), side_);
}

void IronvalePlayerChoice::chooseColour(int index)
{
    colour_ = index;
    sendSingleOption(host_, codeName(IronvaleCode::COLR), colour_);
    host_.setUserColour(ownName_, ironvaleNameColour(colour_));
}

void IronvalePlayerChoice::paintOwnEntry()
{
    host_.setUserBitmap(ownName_, sideBitmap(side_));
    host_.setUserColour(ownName_, ironvaleNameColour(colour_));
}

void IronvalePlayerChoice::markSide(std::string_view sender, std::int32_t side)
{
    host_.setUserBitmap(sender, sideBitmap(side));
}

void IronvalePlayerChoice::markColour(std::string_view sender, std::int32_t index)
{
    host_.setUserColour(sender, ironvaleNameColour(index));
}

void IronvalePlayerChoice::writeTo(OptionWriter& writer) const
{
    // Kept in this order because a full option string starts with these three items.
    writer.addQuoted(codeName(IronvaleCode::PNAM), ownName_);
    writer.add(codeName(IronvaleCode::SIDE), side_);
    writer.add(codeName(IronvaleCode::COLR), colour_);
}

}  // namespace tavlo

/*
 * Holds the check-list text for each option-mask row, with entry i captioning bit i.
 * larkspurRowText returns that text, or "" for a row outside the list.
 */
#include "lobby/larkspur/LarkspurOptions.h"

namespace tavlo {
namespace {

// Entries from index 17, kFirstCardDeckRow, on are the card-deck rows. Fewer initializers than
// kLarkspurRowCount would leave the last rows with empty texts.
constexpr std::array<std::string_view, kLarkspurRowCount> kRowTexts = {
    "Short game",
    "Landing on 'GO' doubles salary",
    "Transactions from jail allowed",
    "Transactions allowed only on player's turn",
    "Movies on",
    "Banks has an infinite amount of housing",
    "Auction non-purchased properties",
    "Allow immunity from rent in trades",
    "Allow cheating",
    "Free parking collects fines",
    "Require one lap before purchasing",
    "Luxury tax is $100 instead of $75",
    "Player's cash is hidden from others",
    "Buildings built in equal quantities",
    "Mortgaged properties collect rent",
    "Don't offer pay 10% income tax",
    "Can't roll again after jail exit with doubles",
    "Use US cards",
    "Use UK cards",
    "Use French cards",
    "Use German cards",
    "Use Spanish cards",
    "Use Belgian cards",
    "Use Dutch cards",
    "Use Italian cards",
    "Use Japanese cards",
};

}  // namespace

std::string_view larkspurRowText(int row)
{
    // The range check guards the index, so row -1 or 26 gives "".
    return isLarkspurRow(row) ? kRowTexts[static_cast<std::size_t>(row)] : std::string_view();
}

}  // namespace tavlo

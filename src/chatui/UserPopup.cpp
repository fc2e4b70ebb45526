/*
 * Builds the popup items for a user-list row: a squelch toggle whose text follows the current
 * squelch state, then, for operators only, kick, two separators, kick-ban and, outside game
 * channels, make-operator.
 */
#include "chatui/UserPopup.h"

namespace tavlo {
namespace {

constexpr int kUnsquelchText = 453;
constexpr int kSquelchText = 454;
constexpr int kKickText = 455;
constexpr int kKickBanText = 483;
constexpr int kMakeOperatorText = 472;

}  // namespace

std::vector<UserPopupItem> userPopupItems(bool squelched, bool iAmOperator, bool inGameChannel)
{
    std::vector<UserPopupItem> items{{UserPopupCommand::ToggleSquelch, squelched ? kUnsquelchText : kSquelchText}};
    // A non-operator's popup holds only the squelch toggle.
    if (!iAmOperator)
        return items;
    items.push_back({UserPopupCommand::Kick, kKickText});
    items.push_back({UserPopupCommand::Separator, 0});
    items.push_back({UserPopupCommand::Separator, 0});
    items.push_back({UserPopupCommand::KickBan, kKickBanText});
    if (!inGameChannel)
        items.push_back({UserPopupCommand::MakeOperator, kMakeOperatorText});
    return items;
}

}  // namespace tavlo

#pragma once

#include <array>
#include <string>

namespace tavlo {

// What the channel list's views show: the category menu, one view per category, and the view
// of all channels.
namespace ChannelListMode {
constexpr int Menu = 0;
constexpr int All = 1;
}  // namespace ChannelListMode

struct ChannelCategory {
    int gameType;     // the view mode the row opens
    int rowTextId;    // a game's row text is a format of open, closed and player counts
    int labelTextId;
};

// The menu rows in their order: chat channels, then Ironvale, Duskfall and Larkspur games.
const std::array<ChannelCategory, 4>& channelCategories();

// The bitmap drawn before a channel of that type.
int channelBitmap(int gameType);
// The user count at which a game channel of that type is full (closed in the menu counts).
int fullChannelCount(int gameType);

}  // namespace tavlo

/*
 * Fixes the channel list's four menu rows with their text ids, and maps a channel's game type to
 * its bitmap and to the user count at which it is full.
 */
#include "chatui/ChannelCategories.h"

#include "update/ProductRecord.h"

namespace tavlo {

const std::array<ChannelCategory, 4>& channelCategories()
{
    static const std::array<ChannelCategory, 4> categories{{
        {ProductSku::Tavlo, 514, 521},
        {ProductSku::Ironvale, 516, 523},
        {ProductSku::Duskfall, 515, 522},
        {ProductSku::Larkspur, 517, 524},
    }};
    return categories;
}

int channelBitmap(int gameType)
{
    switch (gameType) {
    case ProductSku::Larkspur: return 331;
    case ProductSku::Duskfall: return 333;
    case ProductSku::Ironvale: return 330;
    // Tavlo and any type not listed share bitmap 332.
    default: return 332;
    }
}

int fullChannelCount(int gameType)
{
    // A Larkspur channel is full at 6 users; a channel of any other type is full at 2.
    return gameType == ProductSku::Larkspur ? 6 : 2;
}

}  // namespace tavlo

#pragma once

#include "chatui/RowSequence.h"

#include <string>

namespace tavlo {

// One channel the server told of. Its row in the current view is asked of the ChannelList.
struct ChannelEntry : RowNode {
    std::string channelName;  // without its leading `#`
    int userCount = 0;
    int bitmapId = 0;
    int gameType = 0;
    bool isGameChannel = false;
    int gameFlags = 0;
    bool stale = false;
};

}  // namespace tavlo

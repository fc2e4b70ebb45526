#pragma once

#include <string>

namespace tavlo::bench {

// The bytes a busy server sends in one go, one kind of traffic each, and how many lines and
// items (messages, channels, nicknames) they hold.
struct Burst {
    std::string bytes;
    int lines = 0;
    int items = 0;
};

inline constexpr const char* kServerName = "tavlo.bench";

// Channel messages of about 150 bytes to `channel` from many distinct senders.
Burst messageBurst(int messages, const std::string& channel);
// A whole channel list (321, one 322 a channel, 323) with varied names and user counts.
Burst channelListBurst(int channels, const std::string& nickname);
// NAMES replies of about 400 bytes each holding `nicknames` names (the client's own first), then 366.
Burst namesBurst(int nicknames, const std::string& nickname, const std::string& channel);

}  // namespace tavlo::bench

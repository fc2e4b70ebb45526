#pragma once

#include "lobby/larkspur/LarkspurTokens.h"
#include "lobby/larkspur/SpinRange.h"

namespace tavlo {

// "Join Larkspur game channel" without its window: how many players sit at this computer.
class LarkspurJoinDialog {
public:
    static constexpr SpinRange kPlayersRange{1, kMaxSitePlayers};
    // The edit holds one digit.
    static constexpr int kEditLength = 1;

    int players() const { return players_; }
    // Kept inside kPlayersRange whatever is typed.
    void setPlayers(int value) { players_ = kPlayersRange.clamp(value); }

private:
    int players_ = kPlayersRange.minimum;
};

}  // namespace tavlo

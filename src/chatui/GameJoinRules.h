#pragma once

#include "update/ProductRecord.h"

namespace tavlo {

enum class GameJoinStep { Refuse, CheckVersion, Join };

struct GameJoinDecision {
    GameJoinStep step = GameJoinStep::Refuse;
    int messageId = 0;             // the refusal's text; 498 is formatted with the game's name
    bool askLocalPlayers = false;  // the board game's prompt gives the number of local players
};

// What a join of a game channel of `gameType` does. `installed`: the installed record of that
// game, null when it is not installed; `knownGame`: the game is one of the three known games.
GameJoinDecision decideGameJoin(int gameType, int gameFlags, bool anyGameInstalled, bool knownGame,
                                const ProductRecord* installed);

}  // namespace tavlo

#pragma once

#include <string>

namespace tavlo {

// The flags and counters of the main context that the dispatcher, the connection life cycle
// and the game cycle share.
struct AppState {
    bool connected = false;
    bool connecting = false;
    bool inChannel = false;
    // The current channel is a game channel and its lobby is open.
    bool inGameChannel = false;
    bool iAmOperator = false;
    // Just kicked: leaving shows the kick text instead of sending PART.
    bool kickedOut = false;
    bool startingGame = false;
    bool playing = false;
    // The next names reply first empties the user list.
    bool resetNamesOnNext = true;
    bool joinPending = false;
    bool createPending = false;
    bool namesRequested = false;
    bool namesOutstanding = false;
    bool listRequested = false;
    bool listOutstanding = false;
    bool identityConfirmed = false;
    bool firstIdle = true;
    // Names counted since the user list was last emptied.
    int userCount = 0;
    // Minutes.
    int advertCountdown = 0;
    int advertPeriod = 0;
    // The return to a game channel after a game.
    std::string savedChannel;
    bool wasHost = false;
    int savedGame = 0;
    int searchAttempts = 0;
    // The game of the current game channel (or of the pending version check).
    int currentProduct = 0;
    // The advertisement banner's bitmap, 0 for none.
    int bannerBitmap = 0;
};

}  // namespace tavlo

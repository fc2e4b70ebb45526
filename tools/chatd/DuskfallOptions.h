#pragma once

#include "LobbyOptions.h"

namespace chatd {

// A Duskfall host's lobby settings. Two codes are shorter than four letters (AI, ORE), and the
// scenario travels by name, quoted, since a name may hold spaces.
struct DuskfallOptions final : LobbyOptions {
    DuskfallOptions();

    int country = 0;
    int colour = 8;
    int unitCount = 0;
    int techLevel = 10;
    int credits = 10000;
    int aiPlayers = 0;
    int bases = 1;
    int crates = 1;
    int oreRegen = 1;
    int captureFlag = 0;
    int shroud = 0;
    std::string scenario;

    std::string full(const std::string& playerName) const override;
    // Bases and capture the flag depend on each other as on the host's panel: clearing bases
    // first clears the flag (FLAG=0, UCNT, BASE=0), setting the flag without bases sets them
    // (FLAG=1, UCNT, BASE=1); a bases change always reports the unit count before it.
    std::vector<std::string> changeOne(std::mt19937& random) override;

    // The scenarios this host picks from: some of the game's standard ones and the demo's own
    // scenario file (tools/demogames).
    static const std::vector<std::string>& scenarios();
};

}  // namespace chatd

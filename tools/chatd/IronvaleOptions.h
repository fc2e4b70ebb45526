#pragma once

#include "LobbyOptions.h"

namespace chatd {

// An Ironvale host's lobby settings: every item is "CODE=VALUE" with a four-letter code.
struct IronvaleOptions final : LobbyOptions {
    int side = 0;
    int colour = 0;
    int unitCount = 6;
    int techLevel = 3;
    int credits = 3000;
    int bases = 1;
    int crates = 0;
    int verdite = 0;
    int aiMode = 0;
    int scenario = 1;
    int installType = 0;  // no expansion: only the standard scenarios are offered

    std::string full(const std::string& playerName) const override;
    // A bases toggle also brings the unit count into the new range and reports it first.
    std::vector<std::string> changeOne(std::mt19937& random) override;
};

}  // namespace chatd

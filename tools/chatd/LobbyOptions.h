#pragma once

#include "RandomPick.h"

#include <random>
#include <string>
#include <vector>

namespace chatd {

// A strategy-game host's lobby settings as the option strings that carry them: the full string
// holds every item followed by one space in the game's fixed order; a change is told by one or
// a few bare items.
class LobbyOptions {
public:
    virtual ~LobbyOptions() = default;

    virtual std::string full(const std::string& playerName) const = 0;
    // Moves one setting, picked at random, to another value within its range and returns the
    // items that tell of it, in the order the host's panel sends them.
    virtual std::vector<std::string> changeOne(std::mt19937& random) = 0;
};

// "CODE=VALUE"
std::string optionItem(const char* code, int value);

}  // namespace chatd

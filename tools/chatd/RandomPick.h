#pragma once

#include <random>

namespace chatd {

// A value in [low, high] other than current (which lies in that range).
inline int otherThan(int current, int low, int high, std::mt19937& random)
{
    int picked = std::uniform_int_distribution<int>(low, high - 1)(random);
    return picked >= current ? picked + 1 : picked;
}

}  // namespace chatd

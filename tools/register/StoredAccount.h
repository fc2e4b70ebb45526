#pragma once

#include <string>

namespace tavlo::account {

struct StoredSlot {
    int slot = 0;                  // 1 or 2
    std::string replacedNickname;  // the other nickname the slot held, "" when none
};

// Puts the nickname and its encoded password into Tavlo's nickname slots and selects that slot,
// so that the next login uses it: the slot that already holds this nickname, else the first free
// one; another stored nickname is replaced (the first) only when both slots are taken.
bool storeAccount(const std::string& nickname, const std::string& encodedPassword, StoredSlot& out);

}  // namespace tavlo::account

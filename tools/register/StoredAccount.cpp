#include "StoredAccount.h"

#include "settings/NicknameStore.h"

#include <algorithm>
#include <cctype>

namespace tavlo::account {
namespace {

// The server treats nicknames without regard to case.
bool sameNickname(const std::string& a, const std::string& b)
{
    return std::ranges::equal(a, b, [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

}  // namespace

bool storeAccount(const std::string& nickname, const std::string& encodedPassword, StoredSlot& out)
{
    NicknameStore store;
    NicknameSlot slots[NicknameStore::kSlotCount];
    for (int slot = 1; slot <= NicknameStore::kSlotCount; ++slot)
        if (!store.readSlot(slot, slots[slot - 1]))
            return false;
    // A slot that already holds the nickname gets its new password; otherwise a free one.
    int chosen = 0;
    for (int slot = 1; slot <= NicknameStore::kSlotCount && !chosen; ++slot)
        if (sameNickname(slots[slot - 1].nickname, nickname))
            chosen = slot;
    for (int slot = 1; slot <= NicknameStore::kSlotCount && !chosen; ++slot)
        if (slots[slot - 1].nickname.empty())
            chosen = slot;
    if (!chosen)
        chosen = 1;
    const std::string& held = slots[chosen - 1].nickname;
    out.slot = chosen;
    out.replacedNickname = sameNickname(held, nickname) ? std::string() : held;
    // Selections count the slots from 0.
    return store.writeSlot(chosen, {nickname, encodedPassword}) && store.writeLastSelection(chosen - 1);
}

}  // namespace tavlo::account

#pragma once

#include <string>

namespace tavlo {

// One stored nickname with its remembered password.
struct NicknameSlot {
    std::string nickname;
    std::string password;  // encoded; "" when not remembered
};

// The two nickname slots and the last selection, kept below HKEY_CLASSES_ROOT\Tavlo as the
// default values of the subkeys "LastSel", "Nick<n>\Nick" and "Nick<n>\Pass".
class NicknameStore {
public:
    static constexpr int kSlotCount = 2;
    // Selections 0 and 1 are the slots, 2 is Guest.
    static constexpr int kGuestSelection = 2;

    // The last selection, clamped to 0..2; a missing value is stored as "0".
    int readLastSelection();
    bool writeLastSelection(int selection);
    // Slot n (1 or 2). Missing values are stored empty. False when the slot's key cannot be
    // opened.
    bool readSlot(int slot, NicknameSlot& out);
    bool writeSlot(int slot, const NicknameSlot& values);
};

}  // namespace tavlo

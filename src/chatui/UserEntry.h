#pragma once

#include "chatui/NameKey.h"
#include "chatui/RowSequence.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace tavlo {

inline constexpr int kDefaultUserBitmap = 324;
inline constexpr std::size_t kMaxSubEntryNameLength = 12;
inline constexpr std::size_t kMaxShortTextLength = 10;
inline constexpr std::size_t kMaxExtraTextLength = 255;

namespace UserFlag {
constexpr std::uint8_t Operator = 1;
constexpr std::uint8_t Voice = 2;
constexpr std::uint8_t Squelched = 4;
}  // namespace UserFlag

struct UserEntry;

// What only the game lobbies' lists use; kept apart so that the entries of a big chat channel
// stay small.
struct UserEntryExtras {
    UserEntry* parent = nullptr;  // the owner, for a sub-entry
    std::string shortText;
    std::string extraText;
    std::vector<std::unique_ptr<UserEntry>> subEntries;
};

// One listed user (or a lobby's sub-entry). Its row in the list is asked of the UserList.
struct UserEntry : RowNode {
    std::string name;  // without its `@` or `+`
    int bitmapId = kDefaultUserBitmap;
    std::uint32_t textColour = 0;  // 0x00BBGGRR, black by default
    std::uint8_t flags = 0;
    bool selected = false;
    bool waitsForRow = false;  // added during a names refill; placed when it ends
    std::unique_ptr<UserEntryExtras> extras;

    bool isOperator() const { return flags & UserFlag::Operator; }
    bool isVoiced() const { return flags & UserFlag::Voice; }
    bool isSquelched() const { return flags & UserFlag::Squelched; }
    bool isSubEntry() const { return extras && extras->parent; }
    const UserEntry* parent() const { return extras ? extras->parent : nullptr; }
    std::string parentName() const { return isSubEntry() ? extras->parent->name : std::string(); }
    const std::string& shortText() const;
    const std::string& extraText() const;
    // `@` for an operator, then `+` for a voiced user, then the name.
    std::string displayString() const;
    // What the row reads: the display string, the lobby's short tag after a space and its
    // extra text after two spaces, each only when set.
    std::string rowText() const;
    UserEntryExtras& ensureExtras();
};

}  // namespace tavlo

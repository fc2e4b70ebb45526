#pragma once

#include "chatui/NameKeyTable.h"
#include "chatui/RowListener.h"
#include "chatui/RowSequence.h"
#include "chatui/SquelchList.h"
#include "chatui/UserEntry.h"
#include "chatui/UserListHost.h"
#include "chatui/UserSelection.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tavlo {

// The users of a channel (or the players of a lobby) with their marks, the squelch marks from
// the run's squelch list, the recipients selected for private messages and the rows a list
// control shows. Rows are kept either in the control's order (case-insensitive order of the
// display strings) or in insertion order; a sub-entry's row follows its owner's.
class UserList : public UserSelection {
public:
    UserList(SquelchList& squelchList, bool insertSorted);
    UserList(const UserList&) = delete;
    UserList& operator=(const UserList&) = delete;

    void setListener(RowListener* listener) { listener_ = listener; }
    void setHost(UserListHost* host) { host_ = host; }

    // Server updates. A name may carry an `@` or `+` mark.
    bool addUser(std::string_view nameWithPrefix);
    bool removeUser(std::string_view name, bool notify);
    bool renameUser(std::string_view oldName, std::string_view newName);
    // False when the name is not listed (the caller then asks for a fresh names list).
    bool applyMode(char sign, char modeChar, std::string_view name);
    // With keepEntries (before a fresh names list) the rows are emptied and the list refills:
    // the users added until removeUnlisted() (at the end of the names) get their rows then, in
    // one reset, so that a names burst of a huge channel costs one sort, not a tree walk a name.
    void clear(bool keepEntries);
    // Ends a refill: places the users it brought back and deletes the entries it did not.
    void removeUnlisted();
    // Between clear(true) and removeUnlisted(): the rows are not the list's yet.
    bool refilling() const { return refilling_; }

    // Rows.
    int rowCount() const { return static_cast<int>(rows_.size()); }
    const UserEntry* entryAt(int row) const;
    // The entry's row, -1 while it has none.
    int listIndex(const UserEntry& entry) const;
    // The first row the view shows; a refill keeps it, emptying the list puts it back to 0.
    void setTopRow(int row) { topRow_ = row; }
    int topRow() const { return topRow_; }

    // Selection for private messages.
    void toggleSelected(int row);
    std::size_t selectedCount() const override { return selected_.size(); }
    // Display strings (with their marks) of the selected users, in row order.
    std::vector<std::string> selectedNames() const;
    bool selectedNames(std::vector<std::string>& names) const override;

    // The entry last right-clicked; null once that user is no longer listed.
    void setLastClicked(int row);
    const UserEntry* lastClicked() const;

    // Squelch.
    bool toggleSquelch(std::string_view name);
    bool isSquelched(std::string_view name) const { return squelchList_.contains(name); }

    // Queries.
    const UserEntry* find(std::string_view name) const;
    bool isOperator(std::string_view name) const;
    int operatorCount() const { return operatorCount_; }
    int entryCount() const { return static_cast<int>(entries_.size()); }

    // Lobby lists.
    void addSubEntries(std::string_view owner, const std::vector<std::string>& names);
    void setSubEntryTexts(std::string_view owner, const std::vector<std::string>& names,
                          const std::vector<std::string>& texts);
    std::vector<std::string> getSubEntryTexts(std::string_view owner, const std::vector<std::string>& names) const;
    std::vector<std::string> subEntriesOf(std::string_view owner) const;
    void removeSubEntries(std::string_view owner);
    std::vector<std::string> topLevelNames() const;
    std::string firstOperator() const;
    bool hasBitmap(int bitmapId) const;
    int bitmapOf(std::string_view name) const;
    int bitmapOf(std::string_view owner, std::string_view subName) const;
    bool isOwnedBy(std::string_view owner, std::string_view subName) const;
    bool setBitmap(std::string_view name, int bitmapId);
    bool setBitmap(std::string_view owner, std::string_view subName, int bitmapId);
    bool setTextColour(std::string_view name, std::uint32_t colour);
    bool setShortText(std::string_view name, std::string_view text);

private:
    struct KeyOf {
        std::string_view operator()(const std::unique_ptr<UserEntry>& entry) const { return nickKey(entry->name); }
    };
    using EntryTable = NameKeyTable<std::unique_ptr<UserEntry>, KeyOf>;

    UserEntry* findEntry(std::string_view name) const;
    UserEntry* findSubEntry(std::string_view owner, std::string_view subName) const;
    void setFlags(UserEntry& entry, std::uint8_t flags);
    // Puts the entry's row and its sub-entries' rows where the ordering wants them.
    void placeBlock(UserEntry& entry);
    void insertBlock(UserEntry& entry, std::size_t index);
    void removeBlock(UserEntry& entry);
    std::size_t sortedPosition(const UserEntry& entry) const;
    bool inOrderWhereItIs(const UserEntry& entry) const;
    void rowChanged(const UserEntry& entry);
    void forgetSelection(UserEntry& entry);
    void placeRefilled();
    void deleteEntry(UserEntry& entry);

    SquelchList& squelchList_;
    const bool insertSorted_;
    RowListener* listener_ = nullptr;
    UserListHost* host_ = nullptr;
    EntryTable entries_;
    RowSequence rows_;
    std::vector<UserEntry*> selected_;
    std::vector<UserEntry*> refilled_;
    std::size_t entriesInRows_ = 0;  // entries (not sub-entries) that have rows
    bool refilling_ = false;
    std::string lastClicked_;
    int operatorCount_ = 0;
    int topRow_ = 0;
};

}  // namespace tavlo

/*
 * Keeps a channel's users in a table that owns the entries, and the visible rows in a RowSequence
 * whose nodes are the entries themselves. Each top-level entry is directly followed by its
 * sub-entries, forming one block. Server updates go through placeBlock, which keeps each block
 * sorted (or appended when insertSorted_ is off) and reports changes to the listener in begin/end
 * pairs. During a refill started by clear(true), entries are parked and then placed together by
 * removeUnlisted, which also deletes every entry left unlisted. Selection is held by pointer and
 * the last-clicked row by name.
 */
#include "chatui/UserList.h"

#include "net/NicknameList.h"
#include "platform/TextBounds.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace tavlo {
namespace {

// Every node put into rows_ is an entry or a sub-entry, so this downcast matches what was
// inserted.
UserEntry* asEntry(RowNode* node)
{
    return static_cast<UserEntry*>(node);
}

const UserEntry& topOf(const UserEntry& entry)
{
    return entry.isSubEntry() ? *entry.parent() : entry;
}

// The display string built on the stack: comparing rows must not allocate.
class DisplayKey {
public:
    // Holds the marks plus at most kMaxNickLength name bytes, which is exactly the size of text_.
    explicit DisplayKey(const UserEntry& entry)
    {
        if (entry.isOperator())
            text_[length_++] = '@';
        if (entry.isVoiced())
            text_[length_++] = '+';
        const std::size_t nameLength = std::min(entry.name.size(), kMaxNickLength);
        std::memcpy(text_ + length_, entry.name.data(), nameLength);
        length_ += nameLength;
    }
    std::string_view view() const { return {text_, length_}; }

private:
    char text_[kMaxNickLength + 2];
    std::size_t length_ = 0;
};

// A sub-entry row compares as its owner. A binary search therefore sees each block as a run of
// equal keys and never stops between an owner and its sub-entries.
int compareRows(const UserEntry& row, std::string_view key)
{
    return compareIgnoringCase(DisplayKey(topOf(row)).view(), key);
}

// A row to sort: the first bytes of its display string, folded, beside the entry, so that the
// sort seldom visits the entries themselves.
struct SortKey {
    std::array<std::uint64_t, 2> prefix;
    UserEntry* entry;
};

// The two prefix words decide most pairs. Only a tie on both falls back to the full comparison,
// which has to read the entries.
bool sortsBefore(const SortKey& a, const SortKey& b)
{
    if (a.prefix[0] != b.prefix[0])
        return a.prefix[0] < b.prefix[0];
    if (a.prefix[1] != b.prefix[1])
        return a.prefix[1] < b.prefix[1];
    // Only top-level entries are sorted, so neither side needs to be mapped to its owner.
    return compareRows(*a.entry, DisplayKey(*b.entry).view()) < 0;
}

// How many rows ahead of the tree being built the entries are asked into the cache.
constexpr std::size_t kPrefetchDistance = 8;

// This is also the number of rows that follow the entry inside its block.
std::size_t subEntryCount(const UserEntry& entry)
{
    return entry.extras ? entry.extras->subEntries.size() : 0;
}

}  // namespace

UserList::UserList(SquelchList& squelchList, bool insertSorted)
    : squelchList_(squelchList), insertSorted_(insertSorted)
{
}

// The table holds only top-level entries; sub-entries are reached through findSubEntry.
UserEntry* UserList::findEntry(std::string_view name) const
{
    const std::unique_ptr<UserEntry>* found = entries_.find(nickKey(name));
    return found ? found->get() : nullptr;
}

const UserEntry* UserList::find(std::string_view name) const
{
    return findEntry(name);
}

// Does a linear scan of the owner's sub-entries. subName is bounded the same way names are when
// they are added, so a longer query still matches the stored name.
UserEntry* UserList::findSubEntry(std::string_view owner, std::string_view subName) const
{
    const UserEntry* ownerEntry = findEntry(owner);
    if (!ownerEntry || !ownerEntry->extras)
        return nullptr;
    for (const auto& sub : ownerEntry->extras->subEntries)
        if (equalsIgnoringCase(sub->name, boundedView(subName, kMaxSubEntryNameLength)))
            return sub.get();
    return nullptr;
}

// Every flag write passes through here so that operatorCount_ tracks the operator bits. Losing the
// bit subtracts one, gaining it adds one, and no change adds zero.
void UserList::setFlags(UserEntry& entry, std::uint8_t flags)
{
    const bool wasOperator = entry.isOperator();
    entry.flags = flags;
    operatorCount_ += static_cast<int>(entry.isOperator()) - static_cast<int>(wasOperator);
}

// ---- rows

const UserEntry* UserList::entryAt(int row) const
{
    // Out-of-range rows, including negative ones, give null.
    if (row < 0 || static_cast<std::size_t>(row) >= rows_.size())
        return nullptr;
    return asEntry(rows_.at(static_cast<std::size_t>(row)));
}

int UserList::listIndex(const UserEntry& entry) const
{
    // Gives -1 for an entry that is not in the rows, such as one parked during a refill.
    return entry.inRows() ? static_cast<int>(rows_.indexOf(&entry)) : -1;
}

// Returns the first row that sorts after the entry, so a new block goes after any blocks with an
// equal display string.
std::size_t UserList::sortedPosition(const UserEntry& entry) const
{
    const DisplayKey key(entry);
    return rows_.partitionPoint([&](RowNode* node) { return compareRows(*asEntry(node), key.view()) <= 0; });
}

// Checks only the neighbours. If the row before sorts no later and the first row after the block
// sorts no earlier, the block can stay where it is.
bool UserList::inOrderWhereItIs(const UserEntry& entry) const
{
    const DisplayKey key(entry);
    const std::size_t first = rows_.indexOf(&entry);
    if (first > 0 && compareRows(*asEntry(rows_.at(first - 1)), key.view()) > 0)
        return false;
    // Skips the block's own sub-entry rows; an entry at row 4 with two sub-entries is followed by
    // row 7.
    const std::size_t next = first + 1 + subEntryCount(entry);
    return next >= rows_.size() || compareRows(*asEntry(rows_.at(next)), key.view()) >= 0;
}

void UserList::insertBlock(UserEntry& entry, std::size_t index)
{
    // The listener hears the whole range first, and then the entry and its sub-entries fill
    // consecutive rows: index 4 with two sub-entries fills rows 4, 5 and 6.
    const std::size_t count = 1 + subEntryCount(entry);
    if (listener_)
        listener_->beginInsertRows(static_cast<int>(index), static_cast<int>(index + count - 1));
    rows_.insert(index, &entry);
    // Counts top-level entries only; removeUnlisted compares this count with the table size.
    ++entriesInRows_;
    for (std::size_t i = 1; i < count; ++i)
        rows_.insert(index + i, entry.extras->subEntries[i - 1].get());
    if (listener_)
        listener_->endInsertRows();
}

void UserList::removeBlock(UserEntry& entry)
{
    // An entry not in the rows, whether never placed or parked, leaves the rows and the listener
    // untouched.
    if (!entry.inRows())
        return;
    // The index has to be read before the erase, while sub-entries are erased by node and need no
    // index.
    const std::size_t first = rows_.indexOf(&entry);
    const std::size_t count = 1 + subEntryCount(entry);
    if (listener_)
        listener_->beginRemoveRows(static_cast<int>(first), static_cast<int>(first + count - 1));
    rows_.erase(&entry);
    --entriesInRows_;
    for (std::size_t i = 1; i < count; ++i)
        rows_.erase(entry.extras->subEntries[i - 1].get());
    if (listener_)
        listener_->endRemoveRows();
}

void UserList::placeBlock(UserEntry& entry)
{
    // A parked entry is placed when the refill ends, so repeated updates never queue it twice.
    if (entry.waitsForRow)
        return;
    // During a refill, entries not in the rows are parked rather than placed, and placeRefilled
    // later inserts them all after one sort.
    if (refilling_ && !entry.inRows()) {
        entry.waitsForRow = true;
        refilled_.push_back(&entry);
        return;
    }
    if (entry.inRows()) {
        // When the list is unsorted or the block still sits between its neighbours, only a change
        // to the entry and its sub-entry rows is reported.
        if (!insertSorted_ || inOrderWhereItIs(entry)) {
            const int first = listIndex(entry);
            if (listener_)
                listener_->rowsChanged(first, first + static_cast<int>(subEntryCount(entry)));
            return;
        }
        // The sorted position is found after the removal, so the block's own rows never affect it.
        removeBlock(entry);
    }
    insertBlock(entry, insertSorted_ ? sortedPosition(entry) : rows_.size());
}

void UserList::rowChanged(const UserEntry& entry)
{
    if (listener_ && entry.inRows()) {
        const int row = listIndex(entry);
        listener_->rowsChanged(row, row);
    }
}

// ---- server updates

bool UserList::addUser(std::string_view nameWithPrefix)
{
    // marks takes the leading bytes that withoutMarks left out of the bare name.
    const std::string_view bare = withoutMarks(nameWithPrefix);
    const std::string_view marks = nameWithPrefix.substr(0, nameWithPrefix.size() - bare.size());
    const std::string_view name = boundedView(bare, kMaxNickLength);
    // A name that bounds to empty is refused before the table is touched.
    if (name.empty())
        return false;
    // A known user is reused, so its flags are rewritten from this reply's marks and the entry is
    // placed again.
    const EntryTable::Key key(nickKey(name));
    UserEntry* entry = nullptr;
    if (std::unique_ptr<UserEntry>* found = entries_.find(key)) {
        entry = found->get();
    } else {
        auto created = std::make_unique<UserEntry>();
        created->name = name;
        entry = entries_.insert(key, std::move(created)).get();
    }
    // The flags are rebuilt from scratch, so a mark missing from this reply clears its bit. The
    // squelch bit comes from the shared SquelchList.
    std::uint8_t flags = 0;
    if (marks.find('@') != std::string_view::npos)
        flags |= UserFlag::Operator;
    if (marks.find('+') != std::string_view::npos)
        flags |= UserFlag::Voice;
    if (squelchList_.contains(name))
        flags |= UserFlag::Squelched;
    setFlags(*entry, flags);
    placeBlock(*entry);
    return true;
}

// Each selected entry appears in selected_ exactly once, and the flag guard ensures find locates
// it.
void UserList::forgetSelection(UserEntry& entry)
{
    if (!entry.selected)
        return;
    entry.selected = false;
    selected_.erase(std::find(selected_.begin(), selected_.end(), &entry));
}

// Order matters here. The entry leaves refilled_, the rows and the selection while it still
// exists, and zeroing its flags settles the operator count. Only after that does the table give up
// the entry, which destroys it together with its sub-entries.
void UserList::deleteEntry(UserEntry& entry)
{
    if (entry.waitsForRow)
        refilled_.erase(std::find(refilled_.begin(), refilled_.end(), &entry));
    removeBlock(entry);
    forgetSelection(entry);
    if (entry.extras)
        for (const auto& sub : entry.extras->subEntries)
            forgetSelection(*sub);
    setFlags(entry, 0);
    entries_.take(nickKey(entry.name));
}

// selectionEmptied fires only when notify is set and this removal took the last selected entry.
bool UserList::removeUser(std::string_view name, bool notify)
{
    UserEntry* entry = findEntry(name);
    if (!entry)
        return false;
    const bool wasSelected = entry->selected;
    deleteEntry(*entry);
    if (wasSelected && selected_.empty() && notify && host_)
        host_->selectionEmptied();
    return true;
}

// The new name is stripped of marks and bounded the same way as in addUser.
bool UserList::renameUser(std::string_view oldName, std::string_view newName)
{
    UserEntry* entry = findEntry(oldName);
    const std::string name(boundedView(withoutMarks(newName), kMaxNickLength));
    if (!entry || name.empty())
        return false;
    // An entry already stored under the new name is deleted so the table keeps one entry per key.
    // A name that finds this same entry is kept.
    if (UserEntry* other = findEntry(name); other && other != entry)
        deleteEntry(*other);
    // The same object is re-keyed rather than replaced, so the pointers held by rows and selection
    // stay valid.
    auto owned = entries_.take(nickKey(entry->name));
    entry->name = name;
    entries_.insert(nickKey(entry->name), std::move(owned));
    // Operator and voice carry over, while squelch is looked up again under the new name.
    std::uint8_t flags = entry->flags & (UserFlag::Operator | UserFlag::Voice);
    if (squelchList_.contains(entry->name))
        flags |= UserFlag::Squelched;
    setFlags(*entry, flags);
    placeBlock(*entry);
    return true;
}

// An unknown name gives false. A known name with any other sign or mode letter gives true and
// changes nothing.
bool UserList::applyMode(char sign, char modeChar, std::string_view name)
{
    UserEntry* entry = findEntry(name);
    if (!entry)
        return false;
    if (sign != '+' && sign != '-')
        return true;
    const bool on = sign == '+';
    std::uint8_t bit = 0;
    if (modeChar == 'o' || modeChar == 'O')
        bit = UserFlag::Operator;
    else if (modeChar == 'v' || modeChar == 'V')
        bit = UserFlag::Voice;
    else
        return true;
    // Becoming an operator lifts a squelch first, through toggleSquelch, so the SquelchList
    // forgets the name as well.
    if (bit == UserFlag::Operator && on && entry->isSquelched())
        toggleSquelch(entry->name);
    setFlags(*entry, on ? entry->flags | bit : entry->flags & ~bit);
    // The host hears only about operator changes to its own nickname, never about voice.
    if (bit == UserFlag::Operator && host_ && sameName(host_->ownNickname(), entry->name))
        host_->ownOperatorChanged(on);
    placeBlock(*entry);
    return true;
}

// With keepEntries, the rows are cleared while the table, selection and operator count stay, and
// refilling_ makes later placements park until removeUnlisted. Without keepEntries, everything is
// cleared.
void UserList::clear(bool keepEntries)
{
    if (listener_)
        listener_->beginReset();
    rows_.clear();
    entriesInRows_ = 0;
    // Entries parked by an unfinished earlier refill are released so they can be parked again.
    for (UserEntry* entry : refilled_)
        entry->waitsForRow = false;
    refilled_.clear();
    refilling_ = keepEntries;
    // Any entry may come back in the names reply, so refilled_ is sized for all of them.
    if (keepEntries)
        refilled_.reserve(entries_.size());
    if (!keepEntries) {
        entries_.clear();
        selected_.clear();
        operatorCount_ = 0;
        topRow_ = 0;
    }
    if (listener_)
        listener_->endReset();
}

// Rebuilds every row in one pass. Entries still in the rows come first in their current order, and
// the parked ones are sorted and merged in. The tree is then rebuilt in linear time from that
// order.
void UserList::placeRefilled()
{
    std::vector<SortKey> order;
    order.reserve(entriesInRows_ + refilled_.size());
    std::size_t rowCount = 0;
    // Clears the parked mark and adds the block's row count. When sorting, it also computes the
    // prefix; an unsorted list keeps zero prefixes and arrival order.
    auto keep = [&](UserEntry* entry) {
        entry->waitsForRow = false;
        rowCount += 1 + subEntryCount(*entry);
        std::array<std::uint64_t, 2> prefix{};
        if (insertSorted_)
            prefix = foldedPrefix(DisplayKey(*entry).view());
        order.push_back({prefix, entry});
    };
    {
        std::vector<RowNode*> listed;
        rows_.collect(listed);
        // Sub-entry rows are skipped here because they come back with their owner's block.
        for (RowNode* node : listed)
            if (!asEntry(node)->isSubEntry())
                keep(asEntry(node));
    }
    const auto firstRefilled = static_cast<std::ptrdiff_t>(order.size());
    for (UserEntry* entry : refilled_)
        keep(entry);
    refilled_.clear();
    refilled_.shrink_to_fit();
    if (insertSorted_) {
        // Sorting only the parked part and then merging touches 10 new entries plus 10000 listed
        // ones, rather than sorting all 10010.
        std::sort(order.begin() + firstRefilled, order.end(), sortsBefore);
        std::inplace_merge(order.begin(), order.begin() + firstRefilled, order.end(), sortsBefore);
    }
    // Each entry's row, then its sub-entries' rows.
    std::size_t block = 0;
    std::size_t part = 0;
    // part 0 yields the entry and parts 1 to n yield its sub-entries, after which the walk moves
    // to the next block. assign calls this rowCount times, which is the sum of the block sizes.
    auto nextRow = [&]() -> RowNode* {
        UserEntry* entry = order[block].entry;
        // Once per block, the entry kPrefetchDistance blocks ahead and the slot holding its extras
        // pointer are prefetched. This is only a cache hint and never changes the result.
        if (part == 0 && block + kPrefetchDistance < order.size()) {
            const UserEntry* ahead = order[block + kPrefetchDistance].entry;
            __builtin_prefetch(ahead);
            __builtin_prefetch(&ahead->extras);
        }
        RowNode* row = part == 0 ? entry : entry->extras->subEntries[part - 1].get();
        if (++part > subEntryCount(*entry)) {
            ++block;
            part = 0;
        }
        return row;
    };
    if (listener_)
        listener_->beginReset();
    rows_.assign(rowCount, nextRow);
    // The number of blocks equals the number of top-level entries now in the rows.
    entriesInRows_ = order.size();
    if (listener_)
        listener_->endReset();
}

// Ends a pending refill by placing the parked entries, then deletes every table entry that is not
// in the rows. When every entry is listed, the count check returns before the table is scanned.
void UserList::removeUnlisted()
{
    if (refilling_) {
        refilling_ = false;
        placeRefilled();
    }
    if (entriesInRows_ == entries_.size())
        return;
    // Entries are collected first and deleted afterwards, because deleteEntry removes them from
    // the table that forEach is walking.
    std::vector<UserEntry*> gone;
    entries_.forEach([&](const std::unique_ptr<UserEntry>& entry) {
        if (!entry->inRows())
            gone.push_back(entry.get());
    });
    // selectionEmptied is reported only when a selection existed and these deletions emptied it.
    const bool hadSelection = !selected_.empty();
    for (UserEntry* entry : gone)
        deleteEntry(*entry);
    if (hadSelection && selected_.empty() && host_)
        host_->selectionEmptied();
}

// ---- selection

void UserList::toggleSelected(int row)
{
    // A further player's row is selectable too: the board game gives tokens to the selected one.
    auto* entry = const_cast<UserEntry*>(entryAt(row));
    if (!entry)
        return;
    // selected_ keeps selection order, and the row change lets the view redraw the mark.
    if (entry->selected) {
        forgetSelection(*entry);
    } else {
        entry->selected = true;
        selected_.push_back(entry);
    }
    rowChanged(*entry);
}

// Always returns true, with the same names as the overload below.
bool UserList::selectedNames(std::vector<std::string>& names) const
{
    names = selectedNames();
    return true;
}

// Names come out in row order. Selected entries not in the rows all share the key rows_.size(), so
// the stable sort keeps them last and in selection order. Each name is the display string with its
// marks.
std::vector<std::string> UserList::selectedNames() const
{
    std::vector<std::pair<std::size_t, const UserEntry*>> ordered;
    ordered.reserve(selected_.size());
    for (const UserEntry* entry : selected_)
        ordered.emplace_back(entry->inRows() ? rows_.indexOf(entry) : rows_.size(), entry);
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<std::string> names;
    names.reserve(ordered.size());
    for (const auto& [row, entry] : ordered)
        names.push_back(entry->displayString());
    return names;
}

// Stored by name so that an entry deleted later makes lastClicked give null. A sub-entry or an
// empty row clears the name.
void UserList::setLastClicked(int row)
{
    const UserEntry* entry = entryAt(row);
    lastClicked_ = entry && !entry->isSubEntry() ? entry->name : std::string();
}

const UserEntry* UserList::lastClicked() const
{
    return lastClicked_.empty() ? nullptr : findEntry(lastClicked_);
}

// ---- squelch and queries

bool UserList::toggleSquelch(std::string_view name)
{
    // The SquelchList toggles even for a name with no entry here, and the entry's bit, if there is
    // an entry, is set to match.
    const bool squelched = squelchList_.toggle(name);
    if (UserEntry* entry = findEntry(name)) {
        setFlags(*entry, squelched ? entry->flags | UserFlag::Squelched : entry->flags & ~UserFlag::Squelched);
        rowChanged(*entry);
    }
    return squelched;
}

bool UserList::isOperator(std::string_view name) const
{
    const UserEntry* entry = findEntry(name);
    return entry && entry->isOperator();
}

// ---- lobby lists

void UserList::addSubEntries(std::string_view owner, const std::vector<std::string>& names)
{
    // An unknown owner is first added as a plain user, and nothing is added if that name is
    // refused.
    UserEntry* ownerEntry = findEntry(owner);
    if (!ownerEntry) {
        if (!addUser(owner))
            return;
        ownerEntry = findEntry(owner);
    }
    for (const auto& given : names) {
        const std::string_view name = boundedView(given, kMaxSubEntryNameLength);
        // Empty names and names the owner already has are skipped, so repeating a list adds
        // nothing.
        if (name.empty() || findSubEntry(ownerEntry->name, name))
            continue;
        auto sub = std::make_unique<UserEntry>();
        sub->name = name;
        sub->ensureExtras().parent = ownerEntry;
        UserEntry* added = sub.get();
        auto& subs = ownerEntry->ensureExtras().subEntries;
        subs.push_back(std::move(sub));
        if (ownerEntry->inRows()) {
            // Goes after the owner's existing sub-entries: with the owner at row 3 and now two
            // sub-entries, the new one lands at row 5.
            const std::size_t index = rows_.indexOf(ownerEntry) + subs.size();
            if (listener_)
                listener_->beginInsertRows(static_cast<int>(index), static_cast<int>(index));
            rows_.insert(index, added);
            if (listener_)
                listener_->endInsertRows();
        }
    }
}

void UserList::setSubEntryTexts(std::string_view owner, const std::vector<std::string>& names,
                                const std::vector<std::string>& texts)
{
    // Names and texts pair by position. Items beyond the shorter list are ignored, and unknown
    // names are skipped.
    for (std::size_t i = 0; i < names.size() && i < texts.size(); ++i) {
        if (UserEntry* sub = findSubEntry(owner, names[i])) {
            sub->extras->extraText = boundedText(texts[i], kMaxExtraTextLength);
            rowChanged(*sub);
        }
    }
}

// Gives one text per requested name, empty for an unknown one, so the result lines up with names.
std::vector<std::string> UserList::getSubEntryTexts(std::string_view owner, const std::vector<std::string>& names) const
{
    std::vector<std::string> texts;
    texts.reserve(names.size());
    for (const auto& name : names) {
        const UserEntry* sub = findSubEntry(owner, name);
        texts.push_back(sub ? sub->extraText() : std::string());
    }
    return texts;
}

std::vector<std::string> UserList::subEntriesOf(std::string_view owner) const
{
    std::vector<std::string> names;
    if (const UserEntry* ownerEntry = findEntry(owner); ownerEntry && ownerEntry->extras)
        for (const auto& sub : ownerEntry->extras->subEntries)
            names.push_back(sub->name);
    return names;
}

void UserList::removeSubEntries(std::string_view owner)
{
    UserEntry* ownerEntry = findEntry(owner);
    if (!ownerEntry || subEntryCount(*ownerEntry) == 0)
        return;
    auto& subs = ownerEntry->extras->subEntries;
    if (ownerEntry->inRows()) {
        // The sub-entries are the rows directly after the owner, so a single range covers them.
        const int first = listIndex(*ownerEntry) + 1;
        if (listener_)
            listener_->beginRemoveRows(first, first + static_cast<int>(subs.size()) - 1);
        for (const auto& sub : subs)
            rows_.erase(sub.get());
        if (listener_)
            listener_->endRemoveRows();
    }
    // The selection is dropped before subs.clear() destroys the sub-entries, so selected_ never
    // holds freed pointers.
    for (const auto& sub : subs)
        forgetSelection(*sub);
    subs.clear();
}

// Listed entries come first in row order, then entries not in the rows in the order forEach visits
// them.
std::vector<std::string> UserList::topLevelNames() const
{
    std::vector<std::string> names;
    for (std::size_t row = 0; row < rows_.size(); ++row)
        if (const UserEntry* entry = asEntry(rows_.at(row)); !entry->isSubEntry())
            names.push_back(entry->name);
    entries_.forEach([&](const std::unique_ptr<UserEntry>& entry) {
        if (!entry->inRows())
            names.push_back(entry->name);
    });
    return names;
}

// Prefers the highest listed operator. Only when no operator is listed does it fall back to one
// the table finds among unlisted entries.
std::string UserList::firstOperator() const
{
    for (std::size_t row = 0; row < rows_.size(); ++row)
        if (const UserEntry* entry = asEntry(rows_.at(row)); entry->isOperator())
            return entry->name;
    const std::unique_ptr<UserEntry>* found =
        entries_.findIf([](const std::unique_ptr<UserEntry>& entry) { return entry->isOperator(); });
    return found ? (*found)->name : std::string();
}

// Searches every entry and its sub-entries, whether they are in the rows or not.
bool UserList::hasBitmap(int bitmapId) const
{
    const auto shows = [bitmapId](const std::unique_ptr<UserEntry>& entry) { return entry->bitmapId == bitmapId; };
    return entries_.findIf([&](const std::unique_ptr<UserEntry>& entry) {
        if (shows(entry))
            return true;
        return entry->extras && std::any_of(entry->extras->subEntries.begin(), entry->extras->subEntries.end(), shows);
    }) != nullptr;
}

// -1 means the name has no entry.
int UserList::bitmapOf(std::string_view name) const
{
    const UserEntry* entry = findEntry(name);
    return entry ? entry->bitmapId : -1;
}

int UserList::bitmapOf(std::string_view owner, std::string_view subName) const
{
    const UserEntry* sub = findSubEntry(owner, subName);
    return sub ? sub->bitmapId : -1;
}

// Also true when subName is the owner itself, as long as the owner has an entry.
bool UserList::isOwnedBy(std::string_view owner, std::string_view subName) const
{
    return findSubEntry(owner, subName) || (findEntry(owner) && sameName(owner, subName));
}

bool UserList::setBitmap(std::string_view name, int bitmapId)
{
    UserEntry* entry = findEntry(name);
    if (!entry)
        return false;
    entry->bitmapId = bitmapId;
    rowChanged(*entry);
    return true;
}

bool UserList::setBitmap(std::string_view owner, std::string_view subName, int bitmapId)
{
    UserEntry* sub = findSubEntry(owner, subName);
    if (!sub)
        return false;
    sub->bitmapId = bitmapId;
    rowChanged(*sub);
    return true;
}

bool UserList::setTextColour(std::string_view name, std::uint32_t colour)
{
    UserEntry* entry = findEntry(name);
    if (!entry)
        return false;
    entry->textColour = colour;
    rowChanged(*entry);
    return true;
}

bool UserList::setShortText(std::string_view name, std::string_view text)
{
    UserEntry* entry = findEntry(name);
    if (!entry)
        return false;
    // Extras are created on first use, and the tag is bounded to kMaxShortTextLength.
    entry->ensureExtras().shortText = boundedText(text, kMaxShortTextLength);
    rowChanged(*entry);
    return true;
}

}  // namespace tavlo

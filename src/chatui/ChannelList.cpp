/*
 * Keeps the channels the server reports as entries in entries_, each reachable by name through
 * byName_. rows_ threads the entries shown in the current view after its fixed rows: four category
 * rows in the menu, or one back row in any other view. counts_ keeps open, closed and player
 * totals for each menu category. Every row change is wrapped in the listener's begin and end
 * calls. A listing marks every entry stale, each listed channel clears its mark, and endListing
 * removes what is still stale. Joins, leaves and count updates adjust the entries between
 * listings.
 */
#include "chatui/ChannelList.h"

#include "chatui/NameKey.h"
#include "platform/StringTable.h"
#include "update/ProductRecord.h"

#include <algorithm>
#include <cstdio>
#include <limits>

namespace tavlo {
namespace {

constexpr int kBackToMenuText = 512;
constexpr int kMenuLabel = 518;
constexpr int kAllChannelsLabel = 520;
constexpr std::size_t kMaxChannelNameLength = 80;

// Gives -1 for a type that is not one of the menu rows.
int categoryIndex(int gameType)
{
    const auto& categories = channelCategories();
    for (std::size_t i = 0; i < categories.size(); ++i)
        if (categories[i].gameType == gameType)
            return static_cast<int>(i);
    return -1;
}

// Only the three game types are games here; Tavlo channels are chat channels.
bool isKnownGame(int gameType)
{
    return gameType == ProductSku::Ironvale || gameType == ProductSku::Duskfall || gameType == ProductSku::Larkspur;
}

ChannelEntry* asEntry(RowNode* node)
{
    return static_cast<ChannelEntry*>(node);
}

// A negative count from the server becomes 0, and one above kUserCountLimit becomes the limit.
int boundedUserCount(int count)
{
    return std::clamp(count, 0, ChannelList::kUserCountLimit);
}

// Zero gives empty text so the counter shows blank; 42 with "%4d" gives "  42".
std::string counterText(const char* format, int value)
{
    if (value == 0)
        return {};
    char text[16];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

}  // namespace

ChannelList::ChannelList(std::function<int(int)> mapAlias)
    : mapAlias_(std::move(mapAlias)),
      menuLabel_(stringOrStandIn(kMenuLabel)),
      allLabel_(stringOrStandIn(kAllChannelsLabel)),
      backText_(stringOrStandIn(kBackToMenuText))
{
    // categoryTexts_ and categoryLabels_ use the index order of channelCategories, which rowText
    // and label rely on.
    const auto& categories = channelCategories();
    for (std::size_t i = 0; i < categories.size(); ++i) {
        categoryTexts_[i] = stringOrStandIn(categories[i].rowTextId);
        categoryLabels_[i] = stringOrStandIn(categories[i].labelTextId);
    }
}

int ChannelList::shownCount(Count count)
{
    // The count is clamped into 0..INT_MAX so it can be passed to the %d-style row format.
    return static_cast<int>(std::clamp<Count>(count, 0, std::numeric_limits<int>::max()));
}

std::string_view ChannelList::bareName(std::string_view channel)
{
    // ':' is stripped before '#', so ":#lobby" becomes "lobby". The result is then cut to 80
    // characters, so longer names that differ only after that map to one entry.
    if (!channel.empty() && channel.front() == ':')
        channel.remove_prefix(1);
    if (!channel.empty() && channel.front() == '#')
        channel.remove_prefix(1);
    return boundedView(channel, kMaxChannelNameLength);
}

int ChannelList::knownGameType(int gameType) const
{
    if (isKnownGame(gameType))
        return gameType;
    // Gives 0 for an unknown type when no alias mapper is set or the mapper knows none; callers
    // treat 0 as unusable.
    return mapAlias_ ? mapAlias_(gameType) : 0;
}

const ChannelEntry* ChannelList::find(std::string_view channel) const
{
    const EntryList::iterator* found = byName_.find(bareName(channel));
    return found ? &**found : nullptr;
}

// A new entry starts as a Tavlo chat channel. byName_ stores the iterator to it, and that iterator
// stays in use until removeEntry takes it out.
ChannelEntry& ChannelList::entryFor(std::string_view name, bool& created)
{
    const NameTable::Key key(name);
    const EntryList::iterator* found = byName_.find(key);
    created = !found;
    if (!created)
        return **found;
    ChannelEntry& entry = entries_.emplace_back();
    entry.channelName = name;
    entry.bitmapId = channelBitmap(ProductSku::Tavlo);
    entry.gameType = ProductSku::Tavlo;
    byName_.insert(key, std::prev(entries_.end()));
    return entry;
}

// The row index is taken before the row is erased, and the listener brackets the erase. The entry
// itself goes last, because rows_, the counts and byName_ all still refer to it.
void ChannelList::removeEntry(EntryList::iterator entry)
{
    if (entry->inRows()) {
        const int row = rowOf(*entry);
        if (listener_)
            listener_->beginRemoveRows(row, row);
        rows_.erase(&*entry);
        if (listener_)
            listener_->endRemoveRows();
    }
    count(*entry, -1);
    forgetSelected(entry->channelName);
    byName_.take(std::string_view(entry->channelName));
    entries_.erase(entry);
}

// Only game channels of a known type are counted. A channel whose user count equals its full count
// is closed, any other is open: a Duskfall channel with 2 users adds 1 closed and 2 players.
// Callers uncount before a change and recount after it, which keeps the totals matching the
// entries.
void ChannelList::count(const ChannelEntry& entry, int sign)
{
    const int index = categoryIndex(entry.gameType);
    if (!entry.isGameChannel || index < 0 || !isKnownGame(entry.gameType))
        return;
    CategoryCounts& counts = counts_[static_cast<std::size_t>(index)];
    (entry.userCount == fullChannelCount(entry.gameType) ? counts.closed : counts.open) += sign;
    counts.players += sign * entry.userCount;
}

bool ChannelList::shows(const ChannelEntry& entry) const
{
    // Stale entries are hidden and the menu shows no entries; the All view shows every entry, and
    // a category view shows those of its type.
    if (entry.stale || viewMode_ == ChannelListMode::Menu)
        return false;
    return viewMode_ == ChannelListMode::All || viewMode_ == entry.gameType;
}

int ChannelList::fixedRows() const
{
    return viewMode_ == ChannelListMode::Menu ? static_cast<int>(channelCategories().size()) : 1;
}

void ChannelList::syncRow(ChannelEntry& entry)
{
    const bool wanted = shows(entry);
    if (wanted && !entry.inRows()) {
        // A row is appended after the fixed rows: in the All view with 3 channel rows, the new row
        // is 4.
        const int row = fixedRows() + static_cast<int>(rows_.size());
        if (listener_)
            listener_->beginInsertRows(row, row);
        rows_.insert(rows_.size(), &entry);
        if (listener_)
            listener_->endInsertRows();
    } else if (!wanted && entry.inRows()) {
        const int row = rowOf(entry);
        if (listener_)
            listener_->beginRemoveRows(row, row);
        rows_.erase(&entry);
        if (listener_)
            listener_->endRemoveRows();
        // A hidden row cannot stay selected.
        forgetSelected(entry.channelName);
    } else if (wanted && listener_) {
        const int row = rowOf(entry);
        listener_->rowsChanged(row, row);
    }
}

void ChannelList::categoryRowsChanged()
{
    // No repaint during a listing; endListing repaints once when it ends.
    if (listener_ && viewMode_ == ChannelListMode::Menu && !listing_)
        listener_->rowsChanged(0, fixedRows() - 1);
}

void ChannelList::rebuildRows()
{
    if (listener_)
        listener_->beginReset();
    rows_.clear();
    selected_.clear();
    // Rows follow the order of entries_, and the selection is cleared because every row is
    // replaced.
    for (ChannelEntry& entry : entries_)
        if (shows(entry))
            rows_.insert(rows_.size(), &entry);
    if (listener_)
        listener_->endReset();
}

// ---- listing

void ChannelList::setListing(bool listing)
{
    const bool changed = listing != listing_;
    listing_ = listing;
    // The callback fires only on a real change.
    if (changed && listingChanged_)
        listingChanged_(listing);
}

void ChannelList::beginListing()
{
    setListing(true);
    // The index is sized for the larger of the last listing and the current entries.
    byName_.reserve(std::max(lastListed_, entries_.size()));
    // The category counts are not reset: each re-listed entry is uncounted and recounted, and each
    // entry still stale at the end is uncounted when it is removed.
    for (ChannelEntry& entry : entries_)
        entry.stale = true;
    totalUsers_ = 0;
    channelCount_ = 0;
    rebuildRows();
}

void ChannelList::endListing()
{
    for (auto entry = entries_.begin(); entry != entries_.end();) {
        // next is taken before the erase, which invalidates entry.
        auto next = std::next(entry);
        if (entry->stale)
            removeEntry(entry);
        entry = next;
    }
    // Distinct channels, not listing lines: a server repeating a name cannot inflate the next reserve.
    lastListed_ = entries_.size();
    const bool wasListing = listing_;
    // listing_ is cleared before the repaint, so the menu rows are redrawn with final counts; the
    // callback follows.
    listing_ = false;
    categoryRowsChanged();
    if (wasListing && listingChanged_)
        listingChanged_(false);
}

void ChannelList::addChatChannel(std::string_view name, int userCount)
{
    const std::string_view bare = bareName(name);
    if (bare.empty())
        return;
    bool created = false;
    ChannelEntry& entry = entryFor(bare, created);
    // The entry is uncounted first so the change of user count can move it between open and
    // closed.
    count(entry, -1);
    entry.stale = false;
    entry.userCount = boundedUserCount(userCount);
    count(entry, +1);
    syncRow(entry);
    totalUsers_ += entry.userCount;
    ++channelCount_;
    categoryRowsChanged();
}

bool ChannelList::addGameChannel(std::string_view name, int userCount, int gameType, int gameFlags)
{
    const int type = knownGameType(gameType);
    const std::string_view bare = bareName(name);
    // An unknown type with no alias, or a name that is empty after stripping, rejects the line.
    if (type == 0 || bare.empty())
        return false;
    bool created = false;
    ChannelEntry& entry = entryFor(bare, created);
    count(entry, -1);
    entry.stale = false;
    entry.userCount = boundedUserCount(userCount);
    entry.gameType = type;
    entry.bitmapId = channelBitmap(type);
    entry.isGameChannel = true;
    entry.gameFlags = gameFlags;
    count(entry, +1);
    syncRow(entry);
    totalUsers_ += entry.userCount;
    ++channelCount_;
    categoryRowsChanged();
    return true;
}

// ---- joins and leaves

void ChannelList::userJoined(std::string_view channel, int gameType, int gameFlags)
{
    const std::string_view bare = bareName(channel);
    if (bare.empty())
        return;
    bool created = false;
    ChannelEntry& entry = entryFor(bare, created);
    count(entry, -1);
    // A channel first seen through a join adds to the channel count. Its game data is set only
    // here, so a later join does not overwrite what a listing set.
    if (created) {
        ++channelCount_;
        if (gameType != 0) {
            const int type = knownGameType(gameType);
            // When the alias gives 0, the raw type is kept. isKnownGame then fails, so the channel
            // is not counted in any category.
            entry.gameType = type != 0 ? type : gameType;
            entry.bitmapId = channelBitmap(entry.gameType);
            entry.isGameChannel = true;
            entry.gameFlags = gameFlags;
        }
    }
    // Capped at kUserCountLimit.
    entry.userCount = std::min(entry.userCount + 1, kUserCountLimit);
    count(entry, +1);
    syncRow(entry);
    ++totalUsers_;
    categoryRowsChanged();
}

void ChannelList::userLeft(std::string_view channel)
{
    // Counts cannot go below zero even when a leave outruns the listing that reset them.
    totalUsers_ = std::max<Count>(totalUsers_ - 1, 0);
    const EntryList::iterator* found = byName_.find(bareName(channel));
    if (!found)
        return;
    ChannelEntry& entry = **found;
    // A channel whose last user leaves (count 1 or less) is removed, and the channel count drops,
    // with 0 as its floor.
    if (entry.userCount <= 1) {
        removeEntry(*found);
        channelCount_ = std::max<Count>(channelCount_ - 1, 0);
    } else {
        count(entry, -1);
        --entry.userCount;
        count(entry, +1);
        syncRow(entry);
    }
    categoryRowsChanged();
}

void ChannelList::setUserCount(std::string_view channel, int userCount)
{
    const EntryList::iterator* found = byName_.find(bareName(channel));
    // An update for an unknown channel does not create it.
    if (!found)
        return;
    ChannelEntry& entry = **found;
    count(entry, -1);
    entry.userCount = boundedUserCount(userCount);
    count(entry, +1);
    syncRow(entry);
    categoryRowsChanged();
}

void ChannelList::clear()
{
    // The rows are threaded through the entries, so they are emptied before the entries go.
    if (listener_)
        listener_->beginReset();
    rows_.clear();
    selected_.clear();
    entries_.clear();
    byName_.clear();
    counts_ = {};
    totalUsers_ = 0;
    channelCount_ = 0;
    topRow_ = 0;
    // The view returns to the menu and the scroll position to the top.
    viewMode_ = ChannelListMode::Menu;
    if (listener_)
        listener_->endReset();
    // Called after endReset, so the callback sees the emptied list.
    setListing(false);
}

std::string ChannelList::totalUsersText() const
{
    return counterText("%4d", totalUsers());
}

std::string ChannelList::channelCountText() const
{
    return counterText("%3d", channelCount());
}

// ---- the view

void ChannelList::setViewMode(int mode)
{
    // Changing view scrolls to the top and rebuilds the rows, which clears the selection.
    viewMode_ = mode;
    topRow_ = 0;
    rebuildRows();
}

const std::string& ChannelList::label() const
{
    if (viewMode_ == ChannelListMode::Menu)
        return menuLabel_;
    // The All view, and any mode that is not a category, use the All label.
    const int index = categoryIndex(viewMode_);
    return index < 0 ? allLabel_ : categoryLabels_[static_cast<std::size_t>(index)];
}

int ChannelList::rowCount() const
{
    return fixedRows() + static_cast<int>(rows_.size());
}

ChannelRow ChannelList::rowAt(int row) const
{
    // Out of range gives a channel row with no entry; rowText turns it into empty text and
    // activate ignores it.
    if (row < 0 || row >= rowCount())
        return {ChannelRowKind::Channel, 0, nullptr};
    if (viewMode_ == ChannelListMode::Menu)
        return {ChannelRowKind::Category, channelCategories()[static_cast<std::size_t>(row)].gameType, nullptr};
    if (row == 0)
        return {ChannelRowKind::BackToMenu, 0, nullptr};
    // Row 0 is the back row, so row n shows rows_[n-1]; in a view with 3 channels, row 2 is
    // rows_[1].
    return {ChannelRowKind::Channel, 0, asEntry(rows_.at(static_cast<std::size_t>(row - 1)))};
}

std::string ChannelList::rowText(int row) const
{
    const ChannelRow shown = rowAt(row);
    switch (shown.kind) {
    case ChannelRowKind::BackToMenu:
        return backText_;
    case ChannelRowKind::Channel:
        return shown.entry ? shown.entry->channelName : std::string();
    case ChannelRowKind::Category:
        break;
    }
    // In the menu, rowAt has already checked that the row is between 0 and 3, so it also indexes
    // the category arrays.
    const auto index = static_cast<std::size_t>(row);
    // A chat category's text is shown as it stands, without counts.
    if (!isKnownGame(shown.categoryType))
        return categoryTexts_[index];
    const CategoryCounts& counts = counts_[index];
    char text[256];
    // The row text is a format string taking the open, closed and player counts, and the result is
    // cut to 255 characters.
    std::snprintf(text, sizeof text, categoryTexts_[index].c_str(), shownCount(counts.open), shownCount(counts.closed),
                  shownCount(counts.players));
    return text;
}

int ChannelList::rowOf(const ChannelEntry& entry) const
{
    // Gives -1 for an entry that is not shown.
    return entry.inRows() ? fixedRows() + static_cast<int>(rows_.indexOf(&entry)) : -1;
}

ChannelActivation ChannelList::activate(int row)
{
    const ChannelRow shown = rowAt(row);
    if (shown.kind == ChannelRowKind::Category) {
        setViewMode(shown.categoryType);
    } else if (shown.kind == ChannelRowKind::BackToMenu) {
        setViewMode(ChannelListMode::Menu);
    } else if (shown.entry && !listing_) {
        return {true, shown.entry->channelName};
    }
    return {};
}

void ChannelList::setRowSelected(int row, bool selected)
{
    const ChannelRow shown = rowAt(row);
    if (shown.kind != ChannelRowKind::Channel || !shown.entry)
        return;
    // The name is removed before it is appended again, so a channel is never in selected_ twice.
    forgetSelected(shown.entry->channelName);
    if (selected)
        selected_.push_back(shown.entry->channelName);
}

void ChannelList::forgetSelected(std::string_view name)
{
    // Names are compared ignoring case.
    std::erase_if(selected_, [&](const std::string& selected) { return equalsIgnoringCase(selected, name); });
}

}  // namespace tavlo

#pragma once

#include "chatui/ChannelCategories.h"
#include "chatui/ChannelEntry.h"
#include "chatui/NameKeyTable.h"
#include "chatui/RowListener.h"
#include "chatui/RowSequence.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <list>
#include <string>
#include <string_view>
#include <vector>

namespace tavlo {

enum class ChannelRowKind { Category, BackToMenu, Channel };

struct ChannelRow {
    ChannelRowKind kind = ChannelRowKind::Channel;
    int categoryType = 0;                 // for a category row
    const ChannelEntry* entry = nullptr;  // for a channel row
};

// What a double-click on a row asks of the main window.
struct ChannelActivation {
    bool join = false;
    std::string channel;  // without `#`
};

// The channels the server reported, with the two counters beside the list, and what the list
// shows: the category menu with live counts, or the channels of one category (or of all).
class ChannelList {
public:
    // A channel's user count is kept within this: a reply giving more (a faulty or hostile
    // server) is taken as this, so that counts and their sums stay far from overflowing.
    static constexpr int kUserCountLimit = 1'000'000;

    // `mapAlias` gives the game a product number stands for, 0 when none (the known games'
    // alternative numbers); the games' main numbers are recognised without it.
    explicit ChannelList(std::function<int(int)> mapAlias);
    ChannelList(const ChannelList&) = delete;
    ChannelList& operator=(const ChannelList&) = delete;

    void setListener(RowListener* listener) { listener_ = listener; }
    // Told when a listing begins (true) and when it is over (false), with the rows complete:
    // the view shows it is busy meanwhile and puts its top row back at the end.
    void setListingHandler(std::function<void(bool listing)> handler) { listingChanged_ = std::move(handler); }

    // A channel listing: the view is refilled by the entries that follow, and the channels not
    // listed again are dropped at its end.
    void beginListing();
    void endListing();
    bool listing() const { return listing_; }
    void addChatChannel(std::string_view name, int userCount);
    // False (and nothing counted) for a game type that is none of the known games.
    bool addGameChannel(std::string_view name, int userCount, int gameType, int gameFlags);

    // Joins, parts and kicks of users. `gameType` 0: a chat channel.
    void userJoined(std::string_view channel, int gameType = 0, int gameFlags = 0);
    void userLeft(std::string_view channel);
    // The user count of a channel as its names list gave it.
    void setUserCount(std::string_view channel, int userCount);
    // Disconnect: no entries, no counts, the menu.
    void clear();

    const ChannelEntry* find(std::string_view channel) const;
    std::size_t entryCount() const { return entries_.size(); }
    // The known game's main number for a product number, 0 when it is none.
    int knownGameType(int gameType) const;

    int totalUsers() const { return shownCount(totalUsers_); }
    int channelCount() const { return shownCount(channelCount_); }
    // "%4d" and "%3d", empty when 0.
    std::string totalUsersText() const;
    std::string channelCountText() const;

    // The view.
    int viewMode() const { return viewMode_; }
    void setViewMode(int mode);
    const std::string& label() const;
    int rowCount() const;
    ChannelRow rowAt(int row) const;
    // The text of a fixed row (category counts filled in), or a channel's name.
    std::string rowText(int row) const;
    // The row of a channel in the current view, -1 when it has none.
    int rowOf(const ChannelEntry& entry) const;
    ChannelActivation activate(int row);
    // The first row the view shows. It survives a listing, which refills the rows; a new view
    // mode starts at its top.
    void setTopRow(int row) { topRow_ = row; }
    int topRow() const { return topRow_; }

    // Selection, kept as channel names.
    void setRowSelected(int row, bool selected);
    void clearSelection() { selected_.clear(); }
    const std::vector<std::string>& selectedChannels() const { return selected_; }

private:
    // Sums are 64-bit: each step adds at most kUserCountLimit, so they cannot overflow.
    using Count = std::int64_t;
    struct CategoryCounts {
        Count open = 0;
        Count closed = 0;
        Count players = 0;
    };
    using EntryList = std::list<ChannelEntry>;
    struct NameOf {
        std::string_view operator()(EntryList::iterator entry) const { return entry->channelName; }
    };
    using NameTable = NameKeyTable<EntryList::iterator, NameOf>;

    ChannelEntry& entryFor(std::string_view name, bool& created);
    void removeEntry(EntryList::iterator entry);
    // Adds or takes back the entry's share of its category's counts.
    void count(const ChannelEntry& entry, int sign);
    bool shows(const ChannelEntry& entry) const;
    // Gives the entry a row, takes it away, or repaints it, as the view now wants.
    void syncRow(ChannelEntry& entry);
    void categoryRowsChanged();
    void rebuildRows();
    int fixedRows() const;
    void forgetSelected(std::string_view name);
    void setListing(bool listing);
    static std::string_view bareName(std::string_view channel);
    static int shownCount(Count count);

    std::function<int(int)> mapAlias_;
    RowListener* listener_ = nullptr;
    std::function<void(bool)> listingChanged_;
    EntryList entries_;
    NameTable byName_;
    RowSequence rows_;
    std::array<CategoryCounts, 4> counts_{};
    std::array<std::string, 4> categoryTexts_;
    std::array<std::string, 4> categoryLabels_;
    std::string menuLabel_, allLabel_, backText_;
    std::vector<std::string> selected_;
    int viewMode_ = ChannelListMode::Menu;
    Count totalUsers_ = 0;
    Count channelCount_ = 0;
    std::size_t lastListed_ = 0;  // channels the previous listing brought
    int topRow_ = 0;
    bool listing_ = false;
};

}  // namespace tavlo

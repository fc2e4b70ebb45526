#pragma once

#include "chatui/ChannelList.h"
#include "gui/lists/ChannelListModel.h"
#include "gui/lists/TopRowKeeper.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QWidget>

#include <functional>
#include <memory>
#include <string>

namespace tavlo {

// The channel list beside the message display: the label of the current view above the list,
// the counters of users and channels beside it. Double-clicking a row, or the popup of a
// channel row, asks the core what the row does; a join goes to the main window. While a listing
// comes in (and double-clicks are refused) the list shows the wait cursor.
class ChannelListView : public QWidget {
    Q_OBJECT

public:
    explicit ChannelListView(ChannelList& channels, QWidget* parent = nullptr);
    ~ChannelListView() override;
    ChannelListView(const ChannelListView&) = delete;
    ChannelListView& operator=(const ChannelListView&) = delete;

    // The join asked for from the list (the channel's name without `#`).
    void setJoinHandler(std::function<void(const std::string&)> handler) { joinRequested_ = std::move(handler); }
    // The selection changed; the main window gives the input line the focus.
    void setSelectionChangedHandler(std::function<void()> handler) { selectionChanged_ = std::move(handler); }

    // The counters and the label can change without any row changing (a listing that fills
    // another view); the main window calls this after the server's lines are handled.
    void refreshLabels();

    QListView& list() { return list_; }
    const QLabel& label() const { return label_; }
    const QLabel& usersCounter() const { return users_; }
    const QLabel& channelsCounter() const { return channelCount_; }

    // The width that shows the header and the current rows without cutting a word: what the
    // window gives the list when it first opens, if it can.
    int wholeWordsWidth() const;

    // Double-click and the popup's join both end here.
    void activateRow(int row);
    // The popup of `row` as a right click opens it; null for a row that has none.
    std::unique_ptr<QMenu> makePopup(int row);

private:
    void forwardSelection(const QItemSelection& selected, const QItemSelection& deselected);
    void showListing(bool listing);

    ChannelList& channels_;
    ChannelListModel model_;
    QLabel label_;
    QLabel users_;
    QLabel channelCount_;
    QListView list_;
    QHBoxLayout* header_;
    TopRowKeeper* topRow_;
    std::function<void(const std::string&)> joinRequested_;
    std::function<void()> selectionChanged_;
};

}  // namespace tavlo

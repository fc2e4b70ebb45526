/*
 * A header line (label, user counter, channel counter) above a QListView over ChannelListModel.
 * Selection changes, double clicks and the context menu's Join go to the core's ChannelList, and
 * joins and selection changes are reported through the view's callbacks. While the core lists
 * channels the list shows a wait cursor; when listing ends, the TopRowKeeper brings back the saved
 * top row. The header texts are re-read on every model change.
 */
#include "gui/lists/ChannelListView.h"

#include "gui/display/ByteText.h"
#include "gui/lists/ChannelRowDelegate.h"
#include "platform/StringTable.h"

#include <QFontDatabase>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QVBoxLayout>

#include <algorithm>

namespace tavlo {
namespace {

constexpr int kJoinText = 305;
// The counters are made for the field widths of their texts ("%4d", "%3d"), so that the label
// beside them keeps its room when the first counts arrive.
constexpr int kUsersDigits = 4;
constexpr int kChannelsDigits = 3;

void fitDigits(QLabel& counter, int digits)
{
    // Minimum width is the width of that many '9' digits, plus frame and margin on both sides,
    // plus the indent; e.g. "9999" for the user counter.
    const int text = counter.fontMetrics().horizontalAdvance(QString(digits, u'9'));
    counter.setMinimumWidth(text + 2 * (counter.frameWidth() + counter.margin()) + counter.indent());
}

}  // namespace

ChannelListView::ChannelListView(ChannelList& channels, QWidget* parent)
    : QWidget(parent), channels_(channels), model_(channels)
{
    list_.setModel(&model_);
    list_.setItemDelegate(new ChannelRowDelegate(&list_));
    list_.setSelectionMode(QAbstractItemView::ExtendedSelection);
    list_.setEditTriggers(QAbstractItemView::NoEditTriggers);
    list_.setUniformItemSizes(true);
    list_.setContextMenuPolicy(Qt::CustomContextMenu);
    // The keeper gets three hooks into the core: read the saved top row, store a new one, and tell
    // whether a listing is under way.
    topRow_ = new TopRowKeeper(list_, {[this] { return channels_.topRow(); },
                                       [this](int row) { channels_.setTopRow(row); },
                                       [this] { return channels_.listing(); }});
    channels_.setListingHandler([this](bool listing) { showListing(listing); });
    // Applied at once too, so a listing already running shows the wait cursor.
    showListing(channels_.listing());

    // The counters are fixed-width numbers; a fixed-pitch font keeps their digits in columns.
    const QFont counterFont = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    users_.setFont(counterFont);
    channelCount_.setFont(counterFont);
    users_.setFrameShape(QFrame::Panel);
    users_.setFrameShadow(QFrame::Sunken);
    channelCount_.setFrameShape(QFrame::Panel);
    channelCount_.setFrameShadow(QFrame::Sunken);
    fitDigits(users_, kUsersDigits);
    fitDigits(channelCount_, kChannelsDigits);

    header_ = new QHBoxLayout;
    header_->addWidget(&label_, 1);
    header_->addWidget(&users_);
    header_->addWidget(&channelCount_);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(header_);
    layout->addWidget(&list_, 1);

    connect(list_.selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &ChannelListView::forwardSelection);
    connect(&list_, &QListView::doubleClicked, this, [this](const QModelIndex& index) { activateRow(index.row()); });
    // Clicks outside any row, and rows makePopup() refuses, open no menu; the unique_ptr deletes
    // the menu once exec() returns.
    connect(&list_, &QListView::customContextMenuRequested, this, [this](const QPoint& at) {
        const QModelIndex index = list_.indexAt(at);
        if (!index.isValid())
            return;
        if (std::unique_ptr<QMenu> popup = makePopup(index.row()))
            popup->exec(list_.viewport()->mapToGlobal(at));
    });
    // Any row or data change may alter the label and counts, so each of these refreshes the
    // header.
    connect(&model_, &QAbstractItemModel::modelReset, this, &ChannelListView::refreshLabels);
    connect(&model_, &QAbstractItemModel::rowsInserted, this, &ChannelListView::refreshLabels);
    connect(&model_, &QAbstractItemModel::rowsRemoved, this, &ChannelListView::refreshLabels);
    connect(&model_, &QAbstractItemModel::dataChanged, this, &ChannelListView::refreshLabels);
    refreshLabels();
}

ChannelListView::~ChannelListView()
{
    // Cleared so the core calls no handler on a destroyed view.
    channels_.setListingHandler(nullptr);
}

void ChannelListView::showListing(bool listing)
{
    if (listing) {
        list_.setCursor(Qt::WaitCursor);
        return;
    }
    list_.unsetCursor();
    // The top row is restored only when listing ends, once the rows are back.
    topRow_->restore();
}

void ChannelListView::refreshLabels()
{
    label_.setText(fromByteText(channels_.label()));
    users_.setText(fromByteText(channels_.totalUsersText()));
    channelCount_.setText(fromByteText(channels_.channelCountText()));
}

int ChannelListView::wholeWordsWidth() const
{
    // Every row is measured: meant for the first opening, when the menu's few rows are shown.
    const int rows = list_.sizeHintForColumn(0) + 2 * list_.frameWidth();
    // The wider of the header's preferred width and the widest row plus the list's frame on both
    // sides.
    return std::max(header_->sizeHint().width(), rows);
}

void ChannelListView::forwardSelection(const QItemSelection& selected, const QItemSelection& deselected)
{
    // Deselections are passed on before selections, one call per row.
    for (const QModelIndex& index : deselected.indexes())
        channels_.setRowSelected(index.row(), false);
    for (const QModelIndex& index : selected.indexes())
        channels_.setRowSelected(index.row(), true);
    if (selectionChanged_)
        selectionChanged_();
}

void ChannelListView::activateRow(int row)
{
    const ChannelActivation activation = channels_.activate(row);
    // The core decides whether activating the row means a join; the callback is optional.
    if (activation.join && joinRequested_)
        joinRequested_(activation.channel);
}

std::unique_ptr<QMenu> ChannelListView::makePopup(int row)
{
    // Only channel rows get a menu; menu and back rows get none.
    if (channels_.rowAt(row).kind != ChannelRowKind::Channel)
        return nullptr;
    auto menu = std::make_unique<QMenu>(this);
    QAction* join = menu->addAction(fromByteText(stringOrStandIn(kJoinText)));
    // row is captured by value, so Join activates the row the menu was opened on.
    connect(join, &QAction::triggered, this, [this, row] { activateRow(row); });
    return menu;
}

}  // namespace tavlo

#include "gui/window/MainWindowPanes.h"

#include "app/common/AppMessages.h"
#include "app/MainContext.h"
#include "gui/display/BannerView.h"
#include "gui/display/ByteText.h"
#include "gui/display/MessageDisplayView.h"
#include "gui/display/TopicPaneView.h"
#include "gui/lists/ChannelListView.h"
#include "gui/lists/UserListView.h"
#include "gui/window/InputLine.h"

#include <QVBoxLayout>
#include <algorithm>

namespace tavlo {
namespace {

// The topic pane shows a game channel's three lobby lines without a scroll bar.
constexpr int kTopicLines = 3;
// Starting widths of the side panes; the middle takes the rest, and every resize goes to it.
constexpr int kChannelListWidth = 220;
constexpr int kUserListWidth = 160;
constexpr int kSideMinimumWidth = 110;
// The channel list widens beyond its share for whole words, up to this share of the window.
constexpr int kChannelListMostPercent = 45;
// A lobby panel takes at most this share of the window beyond its own minimum.
constexpr int kLobbyMostPercent = 45;
// Keeps the panes off the window's edges and the tool bar.
constexpr int kOuterMargin = 4;

}  // namespace

MainWindowPanes::MainWindowPanes(MainContext& context, QWidget* parent)
    : QSplitter(Qt::Horizontal, parent),
      context_(context),
      channels_(new ChannelListView(context.channels())),
      banner_(new BannerView),
      topic_(new TopicPaneView(context.topicPane())),
      display_(new MessageDisplayView(context.display(), context.colours())),
      input_(new InputLine),
      users_(new UserListView(context.users()))
{
    setObjectName(QStringLiteral("MainWindowPanes"));
    setChildrenCollapsible(false);
    setContentsMargins(kOuterMargin, kOuterMargin, kOuterMargin, 0);
    addWidget(channels_);
    middle_ = makeMiddleColumn();
    addWidget(middle_);
    addWidget(users_);
    channels_->setMinimumWidth(kSideMinimumWidth);
    users_->setMinimumWidth(kSideMinimumWidth);
    setStretchFactor(0, 0);
    setStretchFactor(1, 1);
    setStretchFactor(2, 0);
    wireViews();
    context_.channelView().setListener(this);
    inputLineChanged();
}

void MainWindowPanes::showEvent(QShowEvent* event)
{
    QSplitter::showEvent(event);
    if (sized_)
        return;
    sized_ = true;
    // The side lists take their share of a small window rather than squeezing the messages.
    const int total = width();
    const int share = std::clamp(total * 27 / 100, kSideMinimumWidth, kChannelListWidth);
    const int channels = std::max(share, std::min(channels_->wholeWordsWidth(), total * kChannelListMostPercent / 100));
    const int users = std::clamp(total / 5, kSideMinimumWidth, kUserListWidth);
    channelsWidth_ = channels;
    placeColumns(lobby_ ? lobbyWidth() : channels, users);
}

MainWindowPanes::~MainWindowPanes() { context_.channelView().setListener(nullptr); }

QWidget* MainWindowPanes::makeMiddleColumn()
{
    auto* column = new QWidget;
    banner_->hide();
    const int lineHeight = topic_->fontMetrics().lineSpacing();
    topic_->setFixedHeight(kTopicLines * lineHeight + 2 * topic_->frameWidth() +
                           static_cast<int>(2 * topic_->document()->documentMargin()));
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(banner_);
    layout->addWidget(topic_);
    layout->addWidget(display_, 1);
    layout->addWidget(input_);
    return column;
}

void MainWindowPanes::wireViews()
{
    EventLoop& loop = context_.loop();
    display_->setUserScrolledHandler([&loop] { loop.post(kPauseMessage); });
    display_->setRightClickHandler([this] { context_.chooseDisplayFont(); });

    connect(input_, &QLineEdit::textEdited, this,
            [this](const QString& text) { context_.channelView().setInputText(toByteText(text)); });
    connect(input_, &QLineEdit::returnPressed, this, [&loop] { loop.post(kInputEnterMessage); });
    input_->setFocusInHandler([this] { context_.channelView().resume(); });

    users_->setPopupState([this] { return UserPopupState{context_.channel().iAmOperator(), context_.game().inGameChannel()}; });
    users_->setCommandHandler([this](UserPopupCommand command) { context_.userPopupChosen(command); });
    users_->setSelectionChangedHandler([this] { input_->setFocus(); });

    channels_->setJoinHandler([this](const std::string& channel) { joinChannel(channel); });
    channels_->setSelectionChangedHandler([this] { input_->setFocus(); });
}

void MainWindowPanes::joinChannel(const std::string& channel)
{
    const ChannelList& channels = context_.channels();
    const ChannelEntry* entry = channels.find(channel);
    const int row = entry ? channels.rowOf(*entry) : -1;
    if (row >= 0)
        context_.joinChannelRow(row);
}

void MainWindowPanes::showBanner(int bitmapId)
{
    banner_->setBitmap(bitmapId);
    // The pane takes its place among the others with the first banner and keeps it.
    if (bitmapId != 0)
        banner_->show();
}

void MainWindowPanes::showLobby(QWidget* view)
{
    if (lobby_) {
        // The old panel is gone already; its view may be the one whose handler is running.
        lobby_->hide();
        lobby_->deleteLater();
    } else if (view) {
        channelsWidth_ = channels_->width();
    }
    lobby_ = view;
    channels_->setVisible(!view);
    if (view) {
        insertWidget(0, view);
        setStretchFactor(0, 0);
    }
    if (sized_)
        placeColumns(lobby_ ? lobbyWidth() : channelsWidth_, users_->width());
}

int MainWindowPanes::lobbyWidth() const
{
    // Its natural width where the window allows, never below what its controls need.
    return std::max(lobby_->minimumWidth(), std::min(lobby_->sizeHint().width(), width() * kLobbyMostPercent / 100));
}

void MainWindowPanes::placeColumns(int left, int users)
{
    QList<int> widths(count(), 0);
    widths[indexOf(lobby_ ? lobby_ : channels_)] = left;
    widths[indexOf(middle_)] = std::max(width() - left - users, 0);
    widths[indexOf(users_)] = users;
    setSizes(widths);
}

void MainWindowPanes::inputLineChanged()
{
    const QString text = fromByteText(context_.channelView().inputText());
    if (input_->text() != text)
        input_->setText(text);
}

void MainWindowPanes::focusMoved(FocusTarget target)
{
    if (target == FocusTarget::Display)
        display_->setFocus();
    else
        input_->setFocus();
}

}  // namespace tavlo

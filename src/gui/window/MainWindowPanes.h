#pragma once

#include "chatui/ChannelView.h"

#include <QSplitter>

namespace tavlo {

class BannerView;
class ChannelListView;
class InputLine;
class MainContext;
class MessageDisplayView;
class TopicPaneView;
class UserListView;

// The client area of the main window: the channel list on the left; the banner (once the
// first one arrives), the topic pane, the message display and the input line in the middle;
// the user list on the right. Clicks and keys go to the core; the input line shows what the
// core's channel view holds.
class MainWindowPanes : public QSplitter, public ChannelViewListener {
    Q_OBJECT

public:
    explicit MainWindowPanes(MainContext& context, QWidget* parent = nullptr);
    ~MainWindowPanes() override;
    MainWindowPanes(const MainWindowPanes&) = delete;
    MainWindowPanes& operator=(const MainWindowPanes&) = delete;

    void showBanner(int bitmapId);
    // A lobby panel's view takes the channel list's place (which comes back with null); the
    // panes own it from here on and drop the one shown before.
    void showLobby(QWidget* view);
    QWidget* lobbyView() const { return lobby_; }

    ChannelListView& channelList() { return *channels_; }
    BannerView& banner() { return *banner_; }
    TopicPaneView& topicPane() { return *topic_; }
    MessageDisplayView& display() { return *display_; }
    InputLine& inputLine() { return *input_; }
    UserListView& userList() { return *users_; }

    void inputLineChanged() override;
    void focusMoved(FocusTarget target) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    QWidget* makeMiddleColumn();
    int lobbyWidth() const;
    // The left column (the lobby panel or the channel list) and the user list at their widths,
    // the chat taking the rest.
    void placeColumns(int left, int users);
    void wireViews();
    void joinChannel(const std::string& channel);

    MainContext& context_;
    ChannelListView* channels_;
    BannerView* banner_;
    TopicPaneView* topic_;
    MessageDisplayView* display_;
    InputLine* input_;
    UserListView* users_;
    QWidget* middle_ = nullptr;
    QWidget* lobby_ = nullptr;
    int channelsWidth_ = 0;
    bool sized_ = false;
};

}  // namespace tavlo

/*
 * Drives the main window's lobby through the core's lobby object and checks what the panes show.
 * Opening a host or joiner panel puts a game's view where the channel list was, and closing the
 * lobby brings the list back. Received game options change pictures and colours in the user list,
 * and the panels' own controls keep sending options while the chat is disabled. Each test first
 * logs in as anna, lists channels and joins one through the fixture, so the lobby has a channel
 * and users. expectRoomAtUsualSizes checks each panel at 800x600 and 500x400 and saves a
 * screenshot at each.
 */
#include "MainWindowFixture.h"
#include "Screenshots.h"

#include "gui/display/MessageDisplayView.h"
#include "gui/lists/ChannelListView.h"
#include "gui/lists/UserListView.h"
#include "gui/lobby/ColourSwatchButton.h"
#include "gui/lobby/DuskfallHostView.h"
#include "gui/lobby/DuskfallJoinView.h"
#include "gui/lobby/DuskfallPlayerBox.h"
#include "gui/lobby/IronvaleHostView.h"
#include "gui/lobby/IronvaleJoinView.h"
#include "gui/lobby/LarkspurHostView.h"
#include "gui/lobby/LarkspurJoinView.h"
#include "gui/lobby/LarkspurPlayerBox.h"
#include "gui/window/InputLine.h"
#include "gui/window/MainWindowPanes.h"
#include "update/ProductRecord.h"

#include <QApplication>
#include <QComboBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

namespace tavlo::test {
namespace {

// Both window sizes the window is seen at: the panel keeps its controls' width and the chat
// keeps a share of its own.
void expectRoomAtUsualSizes(MainWindow& window, QWidget& panel, const char* name)
{
    // Each size is paired with the suffix of its screenshot's name, so one panel gives two files,
    // e.g. "main-window-host-panel-800x600" and "main-window-host-panel-500x400".
    const struct {
        QSize size;
        const char* suffix;
    } sizes[] = {{{800, 600}, "-800x600"}, {{500, 400}, "-500x400"}};
    for (const auto& each : sizes) {
        window.resize(each.size);
        // Runs the resize and the layout it triggers before any size is read; without it the old
        // geometry would be measured.
        QCoreApplication::processEvents();
        EXPECT_EQ(window.size(), each.size) << "the panel must not push the window's minimum past this size";
        // The panel keeps at least its minimum width, and the chat display still gets some width
        // beside it.
        EXPECT_GE(panel.width(), panel.minimumWidth());
        EXPECT_GT(window.panes().display().width(), 0);
        saveScreenshot(window, (std::string(name) + each.suffix).c_str());
    }
}

// The host panel takes the channel list's place, switching to the joiner panel deletes the host
// view, and closing the lobby gives the list back.
TEST_F(MainWindowTest, LobbyPanelTakesTheChannelListsPlaceWhileItIsOpen)
{
    connectAndLogIn();
    listChannels("#duel 2\n#lobby 6");
    joinFromList("duel", "@anna bob");
    MainWindowPanes& panes = window->panes();

    context->lobby().openHostPanel(ProductSku::Ironvale, false);
    // Held in a QPointer so that the view's later deletion reads as null, not as a dangling
    // pointer.
    QPointer<QWidget> hostView = panes.lobbyView();
    ASSERT_NE(qobject_cast<IronvaleHostView*>(hostView), nullptr);
    EXPECT_TRUE(hostView->isVisible());
    EXPECT_FALSE(panes.channelList().isVisible());
    // The option line from bob changes his row's picture and text colour; the checks compare the
    // numbers and colour the user list model reports for bob and for anna.
    context->lobby().applyReceivedOptions("bob SIDE=1 COLR=1");
    const UserListModel& users = panes.userList().userModel();
    const QModelIndex bob = users.index(userRow("bob"));
    EXPECT_EQ(users.data(bob, UserListModel::BitmapRole).toInt(), 320);
    EXPECT_EQ(users.data(bob, UserListModel::TextColourRole).value<QColor>(), QColor(128, 0, 0));
    EXPECT_EQ(users.data(users.index(userRow("anna")), UserListModel::BitmapRole).toInt(), 322);
    expectRoomAtUsualSizes(*window, *hostView, "main-window-host-panel");

    context->lobby().openJoinerPanel(ProductSku::Ironvale, false);
    QWidget* joinView = panes.lobbyView();
    ASSERT_NE(qobject_cast<IronvaleJoinView*>(joinView), nullptr);
    // The replaced host view goes through a deferred delete; running the posted DeferredDelete
    // events here makes it happen before the QPointer is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(hostView.isNull()) << "the closed panel's view goes";
    expectRoomAtUsualSizes(*window, *joinView, "main-window-join-panel");

    // Closing leaves no lobby view and gives the channel list its width back.
    context->lobby().close();
    EXPECT_EQ(panes.lobbyView(), nullptr);
    EXPECT_TRUE(panes.channelList().isVisible());
    EXPECT_GT(panes.channelList().width(), 0);

    // The next game's lobby shows in its turn.
    context->lobby().openJoinerPanel(ProductSku::Duskfall, false);
    ASSERT_NE(qobject_cast<DuskfallJoinView*>(panes.lobbyView()), nullptr);
    EXPECT_TRUE(panes.lobbyView()->isVisible());
    EXPECT_FALSE(panes.channelList().isVisible());
}

// Starting a game disables the chat input, yet the lobby panels stay enabled and their colour
// button and country list still send options.
TEST_F(MainWindowTest, DuskfallPanelsStayUsableWhileTheChatControlsAreDisabled)
{
    connectAndLogIn();
    listChannels("#duel 2\n#lobby 6");
    joinFromList("duel", "@anna bob");
    MainWindowPanes& panes = window->panes();

    context->lobby().openHostPanel(ProductSku::Duskfall, false);
    auto* host = qobject_cast<DuskfallHostView*>(panes.lobbyView());
    ASSERT_NE(host, nullptr);
    expectRoomAtUsualSizes(*window, *host, "main-window-duskfall-host");
    context->lobby().refreshOwnEntry();  // as after a join: bob is there to play with
    // The Start click is what sends STARTG; the input line is checked only after that line has
    // arrived, so the core has handled the click by then.
    QTest::mouseClick(host->startButton(), Qt::LeftButton);
    ASSERT_TRUE(clientSends("STARTG"));
    EXPECT_FALSE(panes.inputLine().isEnabled()) << "the start disables the chat";
    EXPECT_TRUE(host->isEnabled());
    EXPECT_TRUE(host->isVisible());

    context->lobby().openJoinerPanel(ProductSku::Duskfall, false);
    auto* join = qobject_cast<DuskfallJoinView*>(panes.lobbyView());
    ASSERT_NE(join, nullptr);
    // Drops STARTG and everything before it, so the next clientSends sees only what the colour
    // click sends.
    forgetSent();
    QTest::mouseClick(join->playerBox().colourButton(13), Qt::LeftButton);
    EXPECT_TRUE(clientSends("COLR=13")) << "the panel acts while the chat is disabled";

    // Turns the chat controls back on; the check below expects the key focus to pass to the
    // enabled input line once a country is picked.
    window->chatControlsChanged(true);
    QComboBox* countries = join->playerBox().countryList();
    countries->setFocus();
    // The down arrow moves the country list to its next entry, which the panel sends as SIDE=1.
    QTest::keyClick(countries, Qt::Key_Down);
    EXPECT_TRUE(clientSends("SIDE=1"));
    EXPECT_EQ(QApplication::focusWidget(), &panes.inputLine()) << "a picked country gives the keys to the chat";
    expectRoomAtUsualSizes(*window, *join, "main-window-duskfall-join");
}

// A Larkspur player list puts further players right under their user as sub-entries with pictures
// of their own, and a token click names the player selected in the user list.
TEST_F(MainWindowTest, LarkspurPanelsShowBesideTheChatWithFurtherPlayersUnderTheirUsers)
{
    connectAndLogIn();
    listChannels("#table 2\n#lobby 6");
    joinFromList("table", "@bob anna");
    MainWindowPanes& panes = window->panes();

    context->lobby().openJoinerPanel(ProductSku::Larkspur, false);
    auto* join = qobject_cast<LarkspurJoinView*>(panes.lobbyView());
    ASSERT_NE(join, nullptr);
    // bob's list names bob, Pip and Rue, each with a number; the checks expect Pip's row directly
    // under bob's, and Rue with the default picture.
    context->lobby().applyReceivedOptions("bob mPLN = 'bob:bob:3:Pip:5:Rue:10'");
    const UserListModel& users = panes.userList().userModel();
    const auto bitmapOf = [&](const char* name) {
        return users.data(users.index(userRow(name)), UserListModel::BitmapRole).toInt();
    };
    EXPECT_EQ(bitmapOf("bob"), 349);
    EXPECT_EQ(bitmapOf("Pip"), 351);
    EXPECT_EQ(bitmapOf("Rue"), 324) << "a player without a token keeps the default picture";
    EXPECT_TRUE(users.data(users.index(userRow("Pip")), UserListModel::SubEntryRole).toBool());
    EXPECT_EQ(userRow("Pip"), userRow("bob") + 1);
    // Token 5 stands against Pip in bob's list, and its button in anna's panel is disabled.
    EXPECT_FALSE(join->playerBox().tokenButton(5)->isEnabled());

    // The token is for the player chosen in the real user list.
    forgetSent();
    UserListView& list = panes.userList();
    // Clicks at the centre of anna's row, in viewport coordinates, so she is the selected user
    // when the token is clicked.
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualRect(users.index(userRow("anna"))).center());
    QTest::mouseClick(join->playerBox().tokenButton(6), Qt::LeftButton);
    // The request goes to bob, marked operator in this channel's names list, and names anna as the
    // player taking token 6.
    EXPECT_TRUE(clientSends("gameopt bob :mRTK = 'anna:anna:6'"));
    expectRoomAtUsualSizes(*window, *join, "main-window-larkspur-join");

    // Opening the host panel while the joiner panel is up replaces it in the same pane.
    context->lobby().openHostPanel(ProductSku::Larkspur, false);
    auto* host = qobject_cast<LarkspurHostView*>(panes.lobbyView());
    ASSERT_NE(host, nullptr);
    expectRoomAtUsualSizes(*window, *host, "main-window-larkspur-host");
}

}  // namespace
}  // namespace tavlo::test

namespace tavlo::test {
namespace {

// A JOINGAME line from the server opens the Ironvale joiner panel, leaving the channel removes it,
// and a JOINGAME in the next channel opens the Duskfall one.
TEST_F(MainWindowTest, AfterLeavingOneGamesLobbyTheNextGamesLobbyShows)
{
    connectAndLogIn();
    listChannels("#duel 2\n#lobby 6");
    joinFromList("duel", "@host anna");
    MainWindowPanes& panes = window->panes();
    // The server's JOINGAME line for anna is what creates the Ironvale joiner in the core;
    // serverSays serves the loop until that joiner exists.
    ASSERT_TRUE(serverSays(":anna!h JOINGAME 2 2 1020 0 0 0 :#duel\r\n",
                           [this] { return context->lobby().ironvaleJoin() != nullptr; }));
    EXPECT_NE(qobject_cast<IronvaleJoinView*>(panes.lobbyView()), nullptr);
    // Leaving through the core's menu command is enough to close the lobby; no separate close call
    // is made.
    context->onMenuCommand(CommandId::LeaveChannel);
    EXPECT_EQ(panes.lobbyView(), nullptr);

    joinFromList("lobby", "@host anna");
    ASSERT_TRUE(serverSays(":anna!h JOINGAME 2 4 1008 0 0 0 :#lobby\r\n",
                           [this] { return context->lobby().duskfallJoin() != nullptr; }));
    // Lets the window handle the new joiner before its view is looked up.
    QCoreApplication::processEvents();
    ASSERT_NE(qobject_cast<DuskfallJoinView*>(panes.lobbyView()), nullptr);
    EXPECT_TRUE(panes.lobbyView()->isVisible());
    EXPECT_FALSE(panes.channelList().isVisible());
}

}  // namespace
}  // namespace tavlo::test

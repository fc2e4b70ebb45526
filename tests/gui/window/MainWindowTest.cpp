/*
 * Exercises the main window around a live core. Menus, tool bar, title and status line mirror the
 * core, and commands are enabled by connection, channel and operator state. Further tests cover
 * the progress window, typed input, user popups, joining from the channel list, pausing by
 * scrolling, the font chooser, the banner, placement, shutdown and the first-run layout. Through
 * the fixture a loopback socket plays the chat server: serverSays feeds it server lines and
 * clientSends checks the client's output. Several tests save screenshots at fixed sizes.
 */
#include "MainWindowFixture.h"
#include "Screenshots.h"

#include "app/common/AppMessages.h"
#include "gui/dialogs/ProgressWindowView.h"
#include "gui/display/BannerView.h"
#include "gui/display/ByteText.h"
#include "gui/display/MessageDisplayView.h"
#include "gui/display/TopicPaneView.h"
#include "gui/lists/ChannelListView.h"
#include "gui/lists/UserListView.h"
#include "gui/window/ChatToolBar.h"
#include "gui/window/InputLine.h"
#include "gui/window/MainWindowPanes.h"

#include <QAction>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

namespace tavlo::test {
namespace {

// Collects the entry texts of a popup, skipping separators, so that counts and first entries
// compare only real commands.
QStringList popupTexts(QMenu& popup)
{
    QStringList texts;
    for (QAction* entry : popup.actions())
        if (!entry->isSeparator())
            texts.append(entry->text());
    return texts;
}

// Menu titles, tool bar, icons, status tips, window title and status line are all checked against
// what the core gives.
TEST_F(MainWindowTest, FrameShowsTheCoresMenusToolBarTitleAndStatus)
{
    QStringList titles;
    for (QAction* menu : window->menuBar()->actions())
        titles.append(menu->text());
    EXPECT_EQ(titles, (QStringList{"&Server", "&Chat", "&Help"}));
    EXPECT_EQ(window->toolBar().windowTitle(), QStringLiteral("Chat Tool Bar"));
    // No game is installed: no host buttons, and the help contents button closes the bar.
    EXPECT_EQ(window->toolBar().commands().back(), CommandId::HelpContents);
    EXPECT_EQ(action(CommandId::HostIronvale), nullptr);
    EXPECT_FALSE(action(CommandId::Connect)->icon().isNull());
    EXPECT_EQ(action(CommandId::Connect)->statusTip(), fromByteText(menuHint(CommandId::Connect)));
    EXPECT_FALSE(window->windowIcon().isNull());
    EXPECT_EQ(window->windowTitle(), fromByteText(context->chrome().title()));

    // The sound command's text names the state it switches to.
    preferences.sounds = false;
    // menuEnabled opens the menu, which is when the core sets the command's state and text; only
    // the text matters here, so the result is ignored.
    menuEnabled(CommandId::Sounds);
    const QString enableText = action(CommandId::Sounds)->text();
    preferences.sounds = true;
    menuEnabled(CommandId::Sounds);
    EXPECT_NE(action(CommandId::Sounds)->text(), enableText);
    EXPECT_EQ(action(CommandId::Sounds)->text(), fromByteText(context->menuCommand(CommandId::Sounds).text));

    // The window's status line must show the same non-empty text the core holds for this message
    // number.
    context->messages().setStatus(349);
    EXPECT_EQ(window->statusText().text(), fromByteText(context->messages().statusText()));
    EXPECT_FALSE(window->statusText().text().isEmpty());
}

// Steps through disconnected, logged in, in a channel and channel operator, checking menu entries
// and tool buttons at each step.
TEST_F(MainWindowTest, CommandsFollowConnectionChannelAndOperatorState)
{
    EXPECT_TRUE(menuEnabled(CommandId::Connect));
    EXPECT_FALSE(menuEnabled(CommandId::Disconnect));
    EXPECT_FALSE(menuEnabled(CommandId::JoinChannel));
    EXPECT_TRUE(menuEnabled(CommandId::Preferences));
    EXPECT_TRUE(toolButtonEnabled(CommandId::Connect));
    EXPECT_FALSE(toolButtonEnabled(CommandId::ListChannels));

    connectAndLogIn();
    EXPECT_FALSE(menuEnabled(CommandId::Connect));
    EXPECT_TRUE(menuEnabled(CommandId::Disconnect));
    EXPECT_TRUE(menuEnabled(CommandId::JoinChannel));
    EXPECT_TRUE(menuEnabled(CommandId::CreateChannel));
    EXPECT_FALSE(menuEnabled(CommandId::LeaveChannel));
    EXPECT_FALSE(menuEnabled(CommandId::Squelch));
    EXPECT_FALSE(toolButtonEnabled(CommandId::Connect));
    EXPECT_TRUE(toolButtonEnabled(CommandId::Disconnect));
    EXPECT_FALSE(toolButtonEnabled(CommandId::LeaveChannel));

    listChannels("#lobby 3");
    joinFromList("lobby", "anna bob carol");
    EXPECT_FALSE(menuEnabled(CommandId::JoinChannel));
    EXPECT_TRUE(menuEnabled(CommandId::LeaveChannel));
    EXPECT_TRUE(menuEnabled(CommandId::Action));
    EXPECT_TRUE(menuEnabled(CommandId::Squelch));
    EXPECT_TRUE(menuEnabled(CommandId::LogMessages));
    EXPECT_FALSE(menuEnabled(CommandId::Kick));
    EXPECT_FALSE(menuEnabled(CommandId::KickBan));
    EXPECT_TRUE(toolButtonEnabled(CommandId::LeaveChannel));
    EXPECT_FALSE(toolButtonEnabled(CommandId::Kick));

    // A names reply with @ before anna makes her operator; the loop is served until the core
    // agrees, after which the kick commands are enabled.
    ASSERT_TRUE(serverSays(":srv 353 anna = #lobby :@anna bob carol\r\n:srv 366 anna #lobby :End\r\n",
                           [this] { return context->channel().iAmOperator(); }));
    EXPECT_TRUE(menuEnabled(CommandId::Kick));
    EXPECT_TRUE(menuEnabled(CommandId::KickBan));
    EXPECT_TRUE(toolButtonEnabled(CommandId::Kick));

    // A tool bar click reaches the core like the menu's.
    QTest::mouseClick(window->toolBar().widgetForAction(action(CommandId::ListUsers)), Qt::LeftButton);
    EXPECT_TRUE(clientSends("NAMES #lobby\r\n"));
}

// The progress window exists only from the Connect click to the end of the login, and shows no
// cancel button while connecting.
TEST_F(MainWindowTest, ProgressWindowShowsWhileConnecting)
{
    EXPECT_EQ(window->progressView(), nullptr);
    clickConnect();
    ASSERT_NE(context->chrome().progress(), nullptr);
    ASSERT_NE(window->progressView(), nullptr);
    EXPECT_TRUE(window->progressView()->isVisible());
    EXPECT_EQ(window->progressView()->textLabel()->text(), fromByteText(context->chrome().progress()->text()));
    EXPECT_FALSE(window->progressView()->cancelButton()->isVisible());
    completeLogin();
    EXPECT_EQ(context->chrome().progress(), nullptr);
    EXPECT_EQ(window->progressView(), nullptr);
    EXPECT_EQ(window->statusText().text(), fromByteText(context->messages().statusText()));
}

TEST_F(MainWindowTest, ProgressWindowFollowsTheCoreAndItsCancelPostsTheCancelMessage)
{
    std::vector<unsigned> posted;
    // Opened straight on the core, with no connection, so that only the view's following of the
    // core is tested.
    context->chrome().openProgress(ProgressWindow::Reconnecting);
    ProgressWindowView* view = window->progressView();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->isVisible());
    EXPECT_EQ(view->textLabel()->text(), fromByteText(context->chrome().progress()->text()));
    // Advancing the core's progress must update the label to the core's new text.
    context->chrome().advanceProgress(1);
    EXPECT_EQ(view->textLabel()->text(), fromByteText(context->chrome().progress()->text()));

    // The core takes the cancel message; the test watches for it behind the core's back.
    loop.setMessageHandler([&](unsigned message, std::uintptr_t, std::intptr_t) { posted.push_back(message); });
    QTest::mouseClick(view->cancelButton(), Qt::LeftButton);
    EXPECT_EQ(context->chrome().progress(), nullptr);
    EXPECT_EQ(window->progressView(), nullptr);
    // The cancel message is posted through the loop, so the loop is served until the handler has
    // recorded one.
    ASSERT_TRUE(serveUntil([&] { return !posted.empty(); }));
    EXPECT_EQ(posted, std::vector<unsigned>{kCancelReturnMessage});
}

// Typed text with a non-ASCII letter reaches the core's input text, and Return sends it as a
// PRIVMSG to the current channel.
TEST_F(MainWindowTest, TypedLineAndEnterGoToTheChannel)
{
    connectAndLogIn();
    listChannels("#lobby 3");
    joinFromList("lobby", "@anna bob carol");
    InputLine& input = window->panes().inputLine();
    input.setFocus();
    QTest::keyClicks(&input, QStringLiteral("gr"));
    // Typed as a keyboard layout with the letter on a key of its own delivers it.
    QKeyEvent umlaut(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QStringLiteral("ü"));
    QCoreApplication::sendEvent(&input, &umlaut);
    QTest::keyClicks(&input, QStringLiteral("sse an alle"));
    EXPECT_EQ(context->channelView().inputText(), "grüsse an alle");
    QTest::keyClick(&input, Qt::Key_Return);
    EXPECT_TRUE(clientSends("PRIVMSG #lobby :grüsse an alle\r\n"));
    // After sending, the line is empty and the own message shows in the display.
    EXPECT_TRUE(input.text().isEmpty());
    EXPECT_TRUE(displayText().contains(QStringLiteral("grüsse an alle")));
}

// As a plain member anna's popup for bob has one entry; once she is operator it has four, starting
// with the same entry.
TEST_F(MainWindowTest, UserPopupOffersKickOnlyToAnOperatorAndItsChoiceReachesTheCore)
{
    connectAndLogIn();
    listChannels("#lobby 3");
    joinFromList("lobby", "anna bob carol");
    UserListView& users = window->panes().userList();
    std::unique_ptr<QMenu> plain = users.makePopup(userRow("bob"));
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(popupTexts(*plain).size(), 1);

    ASSERT_TRUE(serverSays(":srv 353 anna = #lobby :@anna bob carol\r\n:srv 366 anna #lobby :End\r\n",
                           [this] { return context->channel().iAmOperator(); }));
    std::unique_ptr<QMenu> operatorPopup = users.makePopup(userRow("bob"));
    const QStringList texts = popupTexts(*operatorPopup);
    // Squelch, kick, kick and ban, make operator.
    EXPECT_EQ(texts.size(), 4);
    EXPECT_EQ(texts.front(), popupTexts(*plain).front());

    // The last entry makes bob a channel operator.
    forgetSent();
    operatorPopup->actions().back()->trigger();
    EXPECT_TRUE(clientSends("mode #lobby +o bob\r\n"));
}

// The users counter adds the listed channels' users (3 + 5 = 8) and the channels counter counts
// them (2); a double-click on #games then joins it, and its name reaches the display and the
// title.
TEST_F(MainWindowTest, DoubleClickOnAChannelRowJoinsIt)
{
    connectAndLogIn();
    listChannels("#lobby 3\n#games 5");
    const ChannelListView& channels = window->panes().channelList();
    EXPECT_EQ(channels.usersCounter().text().trimmed(), QStringLiteral("8"));
    EXPECT_EQ(channels.channelsCounter().text().trimmed(), QStringLiteral("2"));
    joinFromList("games", "anna dora");
    EXPECT_EQ(context->session().currentChannel(), "#games");
    EXPECT_TRUE(displayText().contains(QStringLiteral("games")));
    EXPECT_EQ(window->windowTitle(), fromByteText(context->chrome().title()));
    EXPECT_TRUE(window->windowTitle().contains(QStringLiteral("games")));
}

// PageUp on a full display pauses the channel; lines that arrive while paused are held back, and
// focusing the input line resumes the channel and shows them.
TEST_F(MainWindowTest, ScrollingPausesTheChannelAndTheInputLinesFocusResumesIt)
{
    connectAndLogIn();
    listChannels("#lobby 3");
    joinFromList("lobby", "anna bob carol");
    std::string lines;
    // Sixty lines, so the display holds more than fits and PageUp moves it away from the bottom.
    for (int i = 0; i < 60; ++i)
        lines += ":bob!b@h PRIVMSG #lobby :line " + std::to_string(i) + "\r\n";
    ASSERT_TRUE(serverSays(lines, [this] { return displayText().contains(QStringLiteral("line 59")); }));

    MessageDisplayView& display = window->panes().display();
    display.setFocus();
    QTest::keyClick(&display, Qt::Key_PageUp);
    ASSERT_TRUE(serveUntil([this] { return context->channelView().paused(); }));
    InputLine& input = window->panes().inputLine();
    // While paused the input line shows text of the core's; the check ties it to the core's input
    // text.
    EXPECT_FALSE(input.text().isEmpty());
    EXPECT_EQ(input.text(), fromByteText(context->channelView().inputText()));

    ASSERT_TRUE(serverSays(":bob!b@h PRIVMSG #lobby :held back\r\n",
                           [this] { return context->output().heldCount() > 0; }));
    EXPECT_FALSE(displayText().contains(QStringLiteral("held back")));
    // Clicking the input line gives it focus, which unpauses the channel, empties the line and
    // shows the held-back line.
    QTest::mouseClick(&input, Qt::LeftButton);
    ASSERT_TRUE(serveUntil([&] { return input.hasFocus(); }));
    EXPECT_FALSE(context->channelView().paused());
    EXPECT_TRUE(input.text().isEmpty());
    EXPECT_TRUE(displayText().contains(QStringLiteral("held back")));
}

TEST_F(MainWindowTest, RightClickOnTheDisplayRunsTheFontChooser)
{
    // The scripted UI answers the font chooser with this choice; the right click must ask once and
    // store the font name in the preferences.
    ui.fontAnswers.push_back(FontChoice{"DejaVu Sans", -14, 11, 700, false});
    MessageDisplayView& display = window->panes().display();
    QTest::mouseClick(display.viewport(), Qt::RightButton, {}, QPoint(20, 20));
    EXPECT_EQ(ui.fontSeeds.size(), 1u);
    EXPECT_EQ(preferences.fontName, "DejaVu Sans");
}

// The banner pane stays hidden until a server banner line sets the core's banner, then shows that
// bitmap.
TEST_F(MainWindowTest, BannerPaneAppearsWithTheFirstBanner)
{
    connectAndLogIn();
    EXPECT_TRUE(window->panes().banner().isHidden());
    ASSERT_TRUE(serverSays(":srv 380 2\r\n", [this] { return context->chrome().banner() != 0; }));
    EXPECT_FALSE(window->panes().banner().isHidden());
    EXPECT_EQ(window->panes().banner().bitmap(), context->chrome().banner());
}

TEST_F(MainWindowTest, PlacementComesFromTheStoredEdges)
{
    // Stored edges are left, top, right and bottom: 10, 20, 610 and 470 give a 600x450 window at
    // (10, 20).
    preferences.left = 10;
    preferences.top = 20;
    preferences.right = 610;
    preferences.bottom = 470;
    window->placeFromPreferences();
    EXPECT_EQ(window->geometry(), QRect(10, 20, 600, 450));

    // Edges off the desktop are brought back onto it.
    const QRect desktop = window->screen()->availableGeometry();
    // Edges past every side of the desktop are pulled back; the expected rectangle assumes the
    // available desktop starts at (0, 0).
    preferences.left = -40;
    preferences.top = -40;
    preferences.right = desktop.right() + 500;
    preferences.bottom = desktop.bottom() + 500;
    window->placeFromPreferences();
    EXPECT_EQ(window->geometry(), QRect(0, 0, desktop.right() + 1, desktop.bottom() + 1));
}

TEST_F(MainWindowTest, ClosingShutsTheCoreDownAndEndsTheRun)
{
    connectAndLogIn();
    // Closing stores the geometry as edges, 30 + 640 = 670 and 40 + 480 = 520, sends QUIT and asks
    // the loop to quit.
    window->setGeometry(30, 40, 640, 480);
    window->close();
    EXPECT_TRUE(window->shutDownDone());
    EXPECT_TRUE(loop.quitRequested());
    EXPECT_EQ(preferences.left, 30);
    EXPECT_EQ(preferences.top, 40);
    EXPECT_EQ(preferences.right, 670);
    EXPECT_EQ(preferences.bottom, 520);
    EXPECT_TRUE(clientSends("QUIT"));
    EXPECT_FALSE(context->session().connected());
}

// After a fatal error the run returns 1 and shows one message box, and the close that follows
// leaves the stored left edge at 77 rather than saving 30.
TEST_F(MainWindowTest, AFatalErrorEndsTheRunAndTheCloseSkipsSaving)
{
    connectAndLogIn();
    preferences.left = 77;
    window->setGeometry(30, 40, 640, 480);
    context->errors().fatalError(32761);
    // The program's entry: the run returns the core's code, then the window closes.
    EXPECT_EQ(loop.run(), 1);
    window->close();
    EXPECT_TRUE(window->shutDownDone());
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_EQ(preferences.left, 77);
}

// Fills a channel with users, a topic, chat, an action, a private message and an own line, then
// saves screenshots at two sizes; the seven user rows match the seven names in the names list.
TEST_F(MainWindowTest, ScreenshotsConnectedInAChannel)
{
    connectAndLogIn();
    listChannels("#lobby 6\n#newcomers 2\n#ironvale-1v1 2\n#tactics 4");
    joinFromList("lobby", "@anna bob carol dora erik fenna +gus");
    std::string lines = ":srv 332 anna #lobby :Welcome to the lobby - be kind, have fun\r\n";
    // Lines as the server sends them: the one wrapped in \x01 is a CTCP action, the long one shows
    // wrapping, and the last is a private message to anna rather than to the channel.
    const char* chat[] = {
        ":bob!b@h PRIVMSG #lobby :hi all, anyone up for an Ironvale match tonight?",
        ":carol!c@h PRIVMSG #lobby :sure, after dinner - 2v2 on the river map?",
        ":dora!d@h PRIVMSG #lobby :\x01" "ACTION waves\x01",
        ":erik!e@h PRIVMSG #lobby :I'll host a Larkspur table later, three seats free. Long lines wrap with a "
        "hanging indent so the names stay easy to pick out.",
        ":fenna!f@h PRIVMSG anna :psst, want to join our clan?",
    };
    for (const char* line : chat)
        lines += std::string(line) + "\r\n";
    ASSERT_TRUE(serverSays(lines, [this] { return displayText().contains(QStringLiteral("clan")); }));
    window->panes().inputLine().setFocus();
    QTest::keyClicks(&window->panes().inputLine(), QStringLiteral("count me in"));
    QTest::keyClick(&window->panes().inputLine(), Qt::Key_Return);
    ASSERT_TRUE(clientSends("PRIVMSG #lobby :count me in\r\n"));

    window->resize(800, 600);
    QCoreApplication::processEvents();
    saveScreenshot(*window, "main-window-800x600");
    window->resize(1280, 800);
    QCoreApplication::processEvents();
    saveScreenshot(*window, "main-window-1280x800");
    EXPECT_EQ(window->panes().userList().model()->rowCount(), 7);
}

// Builds a new window at the 500x400 first-run size and checks that the channel list's labels and
// category rows fit without being cut.
TEST_F(MainWindowTest, FirstRunSizeShowsWholeWords)
{
    window.reset();  // the views detach from the core as they go, so the old window goes first
    window = std::make_unique<MainWindow>(*context);
    window->resize(500, 400);
    window->show();
    // Waits until the window is exposed, so the layout and font metrics below come from a real
    // size.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    connectAndLogIn();
    listChannels("#lobby 6\n#newcomers 2");
    QCoreApplication::processEvents();
    saveScreenshot(*window, "main-window-500x400");

    ChannelListView& channels = window->panes().channelList();
    // Each label's text advance must fit its contents rectangle, so no word is clipped.
    for (const QLabel* label : {&channels.label(), &channels.usersCounter(), &channels.channelsCounter()}) {
        ASSERT_FALSE(label->text().isEmpty());
        EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->contentsRect().width())
            << label->text().toStdString();
    }
    EXPECT_LE(channels.list().sizeHintForColumn(0), channels.list().viewport()->width()) << "a category row is cut";
}

}  // namespace
}  // namespace tavlo::test

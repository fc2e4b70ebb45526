/*
 * Runs the whole main window against a TCP listener on kServerHost that plays the chat server.
 * Tests drive the window with clicks, while serveUntil turns the Qt event loop and the app's own
 * loop and gathers every byte the client writes into sent; serverSays writes server lines to the
 * client, and clientSends waits for text to show up in sent. clickConnect must come before
 * completeLogin, and listChannels and joinFromList rely on that login. ClosingDialogs cancels each
 * dialog it is handed.
 */
#include "MainWindowFixture.h"

#include "chatui/AddressDialog.h"
#include "gui/lists/ChannelListView.h"
#include "gui/window/ChatToolBar.h"
#include "gui/window/CommandActions.h"
#include "gui/window/MainWindowPanes.h"
#include "net/PasswordEncoding.h"
#include "platform/Sockets.h"
#include "settings/ConnectionInfoDialog.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QToolButton>

#include <chrono>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace tavlo::test {
namespace {

// The bound on every wait for the peer or the loop; reached only when something is broken.
constexpr auto kWaitLimit = std::chrono::seconds(5);
// Bounds both the event pass and the poll on the peer in each serveUntil turn.
constexpr int kPollSliceMs = 10;

}  // namespace

int ClosingDialogs::runConnectionInfoDialog(ConnectionInfoDialog& dialog) { return dialog.cancel(); }

int ClosingDialogs::runPreferencesDialog(PreferencesDialog&) { return DialogAnswer::Cancel; }

bool ClosingDialogs::runAddressDialog(AddressDialog& dialog)
{
    dialog.cancel();
    return true;
}

void MainWindowTest::SetUp()
{
    TestEnvironment::SetUp();
    // Port 0 lets the system pick a free port, which is read back and given to the client
    // configuration.
    listener = listenTcp(kServerHost, 0);
    ASSERT_GE(listener, 0);
    configuration.server.host = kServerHost;
    configuration.server.port = static_cast<std::uint16_t>(localPort(listener));
    ASSERT_TRUE(storeClientProduct(path("tavlo")));
    context = std::make_unique<MainContext>(
        AppServices{loop, ui, configuration, preferences, dialogs, installer, help});
    context->session().identity().nickname = "anna";
    context->session().identity().password = encodePassword("secret");
    context->session().identity().port = configuration.server.port;
    context->session().confirmIdentity();
    // The start-up nickname check of the first idle pass is not what these tests are about.
    context->idle().skipStartupCheck();
    window = std::make_unique<MainWindow>(*context);
    window->resize(800, 600);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    // Focus moves only within the active window.
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
}

void MainWindowTest::TearDown()
{
    // The window was built from the context, so it goes first, and both go before the sockets
    // close.
    window.reset();
    context.reset();
    if (peer >= 0)
        ::close(peer);
    ::close(listener);
    TestEnvironment::TearDown();
}

bool MainWindowTest::serveUntil(const std::function<bool()>& done)
{
    const auto deadline = std::chrono::steady_clock::now() + kWaitLimit;
    // done is checked before each turn, so a condition already true returns at once without
    // pumping either loop.
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, kPollSliceMs);
        loop.pump();
        if (peer >= 0) {
            pollfd p{peer, POLLIN, 0};
            // Reads only what is waiting, at most 4096 bytes a turn; a zero or failed recv is
            // ignored and the loop runs on until done or the deadline.
            if (::poll(&p, 1, kPollSliceMs) > 0) {
                char chunk[4096];
                const ssize_t n = ::recv(peer, chunk, sizeof chunk, 0);
                if (n > 0)
                    sent.append(chunk, static_cast<std::size_t>(n));
            }
        }
    }
    return true;
}

void MainWindowTest::connectAndLogIn()
{
    clickConnect();
    completeLogin();
}

void MainWindowTest::clickConnect()
{
    QToolButton* connectButton = qobject_cast<QToolButton*>(window->toolBar().widgetForAction(action(CommandId::Connect)));
    ASSERT_NE(connectButton, nullptr);
    QTest::mouseClick(connectButton, Qt::LeftButton);
    pollfd p{listener, POLLIN, 0};
    // Polls the listener with no wait inside serveUntil, so the app's loop keeps running while the
    // client connects.
    ASSERT_TRUE(serveUntil([&] { return ::poll(&p, 1, 0) > 0; }));
    peer = ::accept(listener, nullptr, nullptr);
    ASSERT_GE(peer, 0);
    // The login must open with the NICK line for the configured nickname.
    ASSERT_TRUE(clientSends("NICK anna\r\n"));
}

void MainWindowTest::completeLogin()
{
    // The 376 end-of-MOTD line lets the session report connected, after which the client must ask
    // for the channel list.
    ASSERT_TRUE(serverSays(":srv 376 anna :End of MOTD\r\n", [this] { return context->session().connected(); }));
    ASSERT_TRUE(clientSends("LIST\r\n"));
    // Empties sent so later clientSends calls see only new output.
    forgetSent();
    // The offscreen platform has no window manager to hand activation back when the progress
    // window closes.
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
}

bool MainWindowTest::serverSays(const std::string& lines, const std::function<bool()>& done)
{
    if (::send(peer, lines.data(), lines.size(), 0) != static_cast<ssize_t>(lines.size()))
        return false;
    return serveUntil(done);
}

bool MainWindowTest::clientSends(const std::string& text)
{
    const bool arrived = serveUntil([&] { return sent.find(text) != std::string::npos; });
    if (!arrived)
        ADD_FAILURE() << "not sent: " << text << "sent so far: " << sent;
    return arrived;
}

void MainWindowTest::forgetSent()
{
    // With a condition that is already true no turn runs, so this amounts to clearing sent.
    serveUntil([] { return true; });
    sent.clear();
}

void MainWindowTest::listChannels(const std::string& entries)
{
    // Wraps each newline-separated entry in a 322 line between the 321 header and the 323 end; "a
    // 3\nb 5" gives two 322 lines, and a trailing newline adds no empty one.
    std::string lines = ":srv 321 anna Channel :Users Name\r\n";
    std::size_t start = 0;
    while (start < entries.size()) {
        // find gives npos for the last entry, and min with the size ends it at the string end.
        const std::size_t end = std::min(entries.find('\n', start), entries.size());
        lines += ":srv 322 anna " + entries.substr(start, end - start) + " :chat\r\n";
        start = end + 1;
    }
    lines += ":srv 323 anna :End of /LIST\r\n";
    // Waits until the channel list has no request outstanding.
    ASSERT_TRUE(serverSays(lines, [this] { return !context->channel().listOutstanding(); }));
}

void MainWindowTest::joinFromList(const std::string& channel, const std::string& names)
{
    ChannelList& channels = context->channels();
    channels.setViewMode(ProductSku::Tavlo);
    const ChannelEntry* entry = channels.find(channel);
    ASSERT_NE(entry, nullptr) << channel;
    QListView& list = window->panes().channelList().list();
    QCoreApplication::processEvents();  // the list lays its rows out late
    const QRect rect = list.visualRect(list.model()->index(channels.rowOf(*entry), 0));
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, rect.center());
    // The click then double click on the row's centre must make the client send JOIN for the
    // channel.
    QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, rect.center());
    ASSERT_TRUE(clientSends("JOIN #" + channel + "\r\n"));
    forgetSent();
    // Answers with the 353 names and 366 end lines, then waits until the user list has at least
    // one row.
    ASSERT_TRUE(serverSays(":srv 353 anna = #" + channel + " :" + names + "\r\n:srv 366 anna #" + channel +
                               " :End of /NAMES list.\r\n",
                           [this, names] { return context->users().rowCount() > 0; }));
}

QAction* MainWindowTest::action(int commandId) { return window->commands().find(commandId); }

bool MainWindowTest::menuEnabled(int commandId)
{
    QAction* target = action(commandId);
    if (!target) {
        ADD_FAILURE() << "no action for " << commandId;
        return false;
    }
    // Emitting aboutToShow on each menu holding the action runs any refresh a menu does when
    // opened, so the enabled state matches what a user would see.
    for (QMenu* menu : window->menuBar()->findChildren<QMenu*>())
        if (menu->actions().contains(target))
            emit menu->aboutToShow();
    return target->isEnabled();
}

bool MainWindowTest::toolButtonEnabled(int commandId)
{
    // A turn of the loop refreshes the buttons.
    QCoreApplication::processEvents();
    QWidget* button = window->toolBar().widgetForAction(action(commandId));
    if (!button) {
        ADD_FAILURE() << "no button for " << commandId;
        return false;
    }
    return button->isEnabled();
}

QString MainWindowTest::displayText() const
{
    QString text;
    // Joins every display line's text with no separator between them.
    for (std::size_t i = 0; i < context->display().lineCount(); ++i)
        text += QString::fromStdString(context->display().line(i).text);
    return text;
}

int MainWindowTest::userRow(const std::string& name) const
{
    for (int row = 0; row < context->users().rowCount(); ++row)
        if (context->users().entryAt(row)->name == name)
            return row;
    // -1 when no entry in the user list has that name.
    return -1;
}

}  // namespace tavlo::test

/*
 * Implements the scripted dialogs and the MainContextTest helpers. Each dialog counts its runs
 * where a counter exists and takes queued answers front first, cancelling when nothing is queued
 * or scripted. The fixture builds the context through the program's startUp and sends the client's
 * lines into a RecordingSink. It feeds server lines straight into the session's receive buffer and
 * then posts kLinesReadyMessage, so they are handled as a socket read would be.
 * connectOverLoopback replaces the sink with a real socket for tests that need one.
 */
#include "MainContextFixture.h"

#include "chatui/AddressDialog.h"
#include "lobby/larkspur/LarkspurCreateDialog.h"
#include "lobby/larkspur/LarkspurJoinDialog.h"
#include "lobby/larkspur/LarkspurPlayerDialog.h"
#include "net/PasswordEncoding.h"
#include "app/Startup.h"
#include "net/Messages.h"
#include "settings/ConnectionInfoDialog.h"

#include "platform/Sockets.h"

#include <sys/socket.h>
#include <unistd.h>
#include <utility>

namespace tavlo::test {
int ScriptedDialogs::runConnectionInfoDialog(ConnectionInfoDialog& dialog)
{
    ++runs;
    // The nickname dialog is always cancelled; its result is whatever cancel() returns.
    return dialog.cancel();
}

int ScriptedDialogs::runPreferencesDialog(PreferencesDialog& dialog)
{
    // An unset script answers Cancel without touching the dialog.
    return preferences ? preferences(dialog) : DialogAnswer::Cancel;
}

bool ScriptedDialogs::runAddressDialog(AddressDialog& dialog)
{
    ++addressRuns;
    // Both branches return true; an empty queue only means the dialog is cancelled.
    if (addresses.empty()) {
        dialog.cancel();
        return true;
    }
    dialog.setText(addresses.front());
    addresses.pop_front();
    dialog.ok();
    return true;
}

void ScriptedDialogs::runAboutBox(const AboutBox& box)
{
    aboutVersions.push_back(box.versionLine());
    // Records false when `dispatchHeld` is unset, since `&&` short-circuits the empty function.
    heldDuringAbout.push_back(dispatchHeld && dispatchHeld());
}

bool ScriptedDialogs::runCreateGameDialog(CreateGameDialog& dialog)
{
    ++createGameRuns;
    // The run is counted even when no script is set and the dialog counts as cancelled.
    return createGame && createGame(dialog);
}

bool ScriptedDialogs::runLarkspurCreateDialog(LarkspurCreateDialog& dialog)
{
    return larkspurCreate && larkspurCreate(dialog);
}

bool ScriptedDialogs::runLarkspurJoinDialog(LarkspurJoinDialog& dialog)
{
    ++joinDialogRuns;
    // Zero or fewer players means the join dialog is cancelled and the players are left unset.
    if (players <= 0)
        return false;
    dialog.setPlayers(players);
    return true;
}

bool ScriptedDialogs::runLarkspurPlayerDialog(LarkspurPlayerDialog& dialog)
{
    // One queued name is used per further player until the dialog closes; running out returns
    // false with the dialog still open.
    while (!dialog.closed()) {
        if (sitePlayerNames.empty())
            return false;
        dialog.setName(sitePlayerNames.front());
        sitePlayerNames.pop_front();
        dialog.pressNext();
    }
    return true;
}

bool ScriptedDialogs::runRegisterNowDialog()
{
    ++registerNowRuns;
    // An empty queue answers false, meaning loading goes on.
    if (registerNowAnswers.empty())
        return false;
    const bool run = registerNowAnswers.front();
    registerNowAnswers.pop_front();
    return run;
}

namespace {

// The longest wait for loopback delivery.
constexpr int kPeerWaitMs = 2000;

}  // namespace

void MainContextTest::SetUp()
{
    TestEnvironment::SetUp();
    // The client's product record has to be stored before startUp checks it.
    ASSERT_TRUE(storeClientProduct(path("tavlo")));
    makeContext();
}

void MainContextTest::makeContext()
{
    // The old context is destroyed before startUp runs again, so two contexts never exist at once.
    context.reset();
    ASSERT_TRUE(startUp(ui, {}, preferences).proceed);
    context = std::make_unique<MainContext>(AppServices{loop, ui, configuration, preferences, dialogs, installer, help});
    // Reads `context` at call time, so the lambda keeps working after makeContext rebuilds it.
    dialogs.dispatchHeld = [this] { return context->linesHold().held(); };
    Session& session = context->session();
    session.setLineSink(&sink);
    session.identity().nickname = "anna";
    // The identity keeps the password in its encoded form.
    session.identity().password = encodePassword("secret");
}

void MainContextTest::TearDown()
{
    // The context goes first, so its connection is torn down before the peer and listener sockets
    // are closed.
    context.reset();
    for (int fd : {peer, listener})
        if (fd >= 0)
            ::close(fd);
    TestEnvironment::TearDown();
}

void MainContextTest::connectOverLoopback()
{
    // Port 0 lets the system choose a free port; localPort reads it back for the identity.
    listener = listenTcp("127.0.0.1", 0);
    ASSERT_GE(listener, 0);
    Session& session = context->session();
    session.setLineSink(nullptr);
    session.identity().server = "127.0.0.1";
    session.identity().port = localPort(listener);
    startConnecting();
    // Blocks until the client's connect, started just above, reaches the listener.
    peer = ::accept(listener, nullptr, nullptr);
    ASSERT_GE(peer, 0);
    // The end-of-MOTD line completes the login; the loop pumps until the session reports it is
    // connected.
    peerSends(":srv 376 anna :End of MOTD\r\n", [&] { return session.connected(); });
    ASSERT_TRUE(session.connected());
}

void MainContextTest::peerSends(const std::string& lines, const std::function<bool()>& handled)
{
    // MSG_NOSIGNAL makes a send to a closed client end return an error instead of raising SIGPIPE;
    // a partial send fails the test.
    ASSERT_EQ(::send(peer, lines.data(), lines.size(), MSG_NOSIGNAL), static_cast<ssize_t>(lines.size()));
    // The wait is bounded by kPeerWaitMs, and runUntilIdle then handles anything the lines posted.
    loop.pumpUntil(handled, kPeerWaitMs);
    loop.runUntilIdle();
}

void MainContextTest::startConnecting()
{
    context->idle().skipStartupCheck();
    context->session().confirmIdentity();
    context->session().connect(4);
}

void MainContextTest::connectAndLogIn()
{
    startConnecting();
    serverSays(":srv 376 anna :End of MOTD\r\n");
    sentByClient();
}

void MainContextTest::serverSays(const std::string& lines)
{
    ASSERT_TRUE(context->session().receiveBuffer().appendReceived(lines.data(), lines.size()));
    // The posted message stands in for the socket read, so the lines are dispatched through the
    // normal message path.
    loop.post(kLinesReadyMessage);
    loop.runUntilIdle();
}

// Returns the recorded text and empties it, so each call sees only what was sent since the
// previous one.
std::string MainContextTest::sentByClient() { return std::exchange(sink.sent, {}); }

void MainContextTest::enterChannel(const std::string& channel)
{
    context->channel().saveChannel(channel);
    // The saved channel is joined through the channel menu's rejoin path; its JOIN is then
    // discarded.
    context->channelMenu().join().rejoinSavedChannel();
    loop.runUntilIdle();
    sentByClient();
}

void MainContextTest::enterGameChannel(const std::string& channel)
{
    installGame(ProductSku::Ironvale, true);
    // The listing marks the channel as a game channel, and the own JOINGAME echo then opens its
    // lobby.
    serverSays(":srv 321 anna Channel :x\r\n:srv 325 anna " + channel + " 1 0 1020 0 :duel\r\n:srv 323 anna :End\r\n");
    enterChannel(channel);
    serverSays(":anna!h JOINGAME 2 8 1020 0 0 0 :" + channel + "\r\n");
    ASSERT_TRUE(context->game().inGameChannel());
    sentByClient();
}

void MainContextTest::enterChannelWith(const std::string& channel, const std::string& names)
{
    enterChannel(channel);
    serverSays(":srv 353 anna = " + channel + " :" + names + "\r\n:srv 366 anna " + channel + " :End\r\n");
}

void MainContextTest::command(int commandId)
{
    context->onMenuCommand(commandId);
    // The idle pass runs right after the command, as it would in the window, before posted
    // messages are drained.
    context->idle().run();
    loop.runUntilIdle();
}

std::string MainContextTest::displayText() const
{
    std::string text;
    for (std::size_t i = 0; i < context->display().lineCount(); ++i)
        text += context->display().line(i).text;
    return text;
}

int MainContextTest::userRow(const std::string& name) const
{
    for (int row = 0; row < context->users().rowCount(); ++row)
        if (context->users().entryAt(row)->name == name)
            return row;
    // -1 means no row holds `name`.
    return -1;
}

void MainContextTest::selectUser(const std::string& name)
{
    const int row = userRow(name);
    ASSERT_GE(row, 0) << name;
    context->users().toggleSelected(row);
}

void MainContextTest::installGame(std::int32_t sku, bool confirmed)
{
    ProductRecord record;
    record.sku = sku;
    // Gives version 65541, the number seen in version checks.
    record.version = (1u << 16) | 5u;
    record.installPath = path("game");
    record.versionConfirmed = confirmed;
    context->products().add(record);
}

}  // namespace tavlo::test

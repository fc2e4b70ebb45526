#include "MainContextFixture.h"

#include "chatui/AddressDialog.h"
#include "net/PasswordEncoding.h"
#include "platform/Sockets.h"
#include "settings/ConnectionInfoDialog.h"

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace tavlo::test {
namespace {

// Bounded waits for loopback delivery: the peer's data, and how long "nothing more" is awaited.
// The client's socket sends each line at once, so what follows a first chunk is already there.
constexpr int kPeerWaitMs = 2000;
constexpr int kQuietMs = 150;
constexpr int kFollowMs = 20;

}  // namespace

int ScriptedDialogs::runConnectionInfoDialog(ConnectionInfoDialog& dialog)
{
    ++runs;
    return dialog.cancel();
}

int ScriptedDialogs::runPreferencesDialog(PreferencesDialog& dialog)
{
    return preferences ? preferences(dialog) : DialogAnswer::Cancel;
}

bool ScriptedDialogs::runAddressDialog(AddressDialog& dialog)
{
    ++addressRuns;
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
    heldDuringAbout.push_back(dispatchHeld && dispatchHeld());
}

bool ScriptedDialogs::runRegisterNowDialog()
{
    ++registerNowRuns;
    if (registerNowAnswers.empty())
        return false;
    const bool run = registerNowAnswers.front();
    registerNowAnswers.pop_front();
    return run;
}

void MainContextTest::SetUp()
{
    TestEnvironment::SetUp();
    listener = listenTcp("127.0.0.1", 0);
    ASSERT_GE(listener, 0);
    configuration.server.port = static_cast<std::uint16_t>(localPort(listener));
    ASSERT_TRUE(storeClientProduct(path("tavlo")));
    context = std::make_unique<MainContext>(
        AppServices{loop, ui, configuration, preferences, dialogs, lobby, installer, help, root()});
    dialogs.dispatchHeld = [this] { return context->dispatchSuspended(); };
    context->identity().nickname = "anna";
    context->identity().password = encodePassword("secret");
    context->identity().port = configuration.server.port;
}

void MainContextTest::TearDown()
{
    context.reset();
    if (peer >= 0)
        ::close(peer);
    ::close(listener);
    TestEnvironment::TearDown();
}

void MainContextTest::connectAndLogIn()
{
    context->state.firstIdle = false;
    context->state.identityConfirmed = true;
    context->connect(4);
    peer = ::accept(listener, nullptr, nullptr);
    ASSERT_GE(peer, 0);
    serverSays(":srv 376 anna :End of MOTD\r\n");
    sentByClient();
}

void MainContextTest::serverSays(const std::string& lines)
{
    ASSERT_EQ(::send(peer, lines.data(), lines.size(), 0), static_cast<ssize_t>(lines.size()));
    // Loopback delivery may lag the send a little; the client's socket says when it is there.
    if (ServerConnection* connection = context->connection()) {
        pollfd p{connection->socketHandle(), POLLIN, 0};
        ::poll(&p, 1, kPeerWaitMs);
    }
    loop.runUntilIdle();
}

std::string MainContextTest::sentByClient()
{
    std::string data;
    char chunk[4096];
    for (int wait = kQuietMs;; wait = kFollowMs) {
        pollfd p{peer, POLLIN, 0};
        if (::poll(&p, 1, wait) <= 0)
            break;
        const ssize_t n = ::recv(peer, chunk, sizeof chunk, 0);
        if (n <= 0)
            break;
        data.append(chunk, static_cast<std::size_t>(n));
    }
    return data;
}

void MainContextTest::enterChannel(const std::string& channel)
{
    context->state.savedChannel = channel;
    context->channelJoin().rejoinSavedChannel();
    loop.runUntilIdle();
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
    context->onIdle();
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
    record.version = (1u << 16) | 5u;
    record.installPath = path("game");
    record.versionConfirmed = confirmed;
    context->products().add(record);
}

}  // namespace tavlo::test

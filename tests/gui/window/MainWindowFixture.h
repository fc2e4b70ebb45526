#pragma once

#include "app/frontend/DialogRunner.h"
#include "app/menu/HelpCommands.h"
#include "app/MainContext.h"
#include "gui/window/MainWindow.h"
#include "gui/window/RefusingUpdateInstaller.h"
#include "platform/qt/QtEventLoop.h"
#include "settings/Configuration.h"
#include "settings/PreferencesRecord.h"
#include "support/ScriptedUi.h"
#include "support/TestEnvironment.h"

#include <functional>
#include <memory>
#include <string>

class QAction;
class QMenu;

namespace tavlo::test {

// Dialogs answered at once: the nickname dialog is cancelled, the others closed ("Register now?"
// goes on loading).
class ClosingDialogs : public DialogRunner {
public:
    int runConnectionInfoDialog(ConnectionInfoDialog& dialog) override;
    int runPreferencesDialog(PreferencesDialog& dialog) override;
    bool runAddressDialog(AddressDialog& dialog) override;
    void runAboutBox(const AboutBox&) override {}
    bool runRegisterNowDialog() override { return false; }
    bool runCreateGameDialog(CreateGameDialog&) override { return false; }
    bool runLarkspurCreateDialog(LarkspurCreateDialog&) override { return false; }
    bool runLarkspurJoinDialog(LarkspurJoinDialog&) override { return false; }
    bool runLarkspurPlayerDialog(LarkspurPlayerDialog&) override { return false; }
};

class NoHelp : public HelpEngine {
public:
    bool open(const std::string&, HelpRequest, const std::string&) override { return false; }
    void quit(const std::string&) override {}
};

// The main window around a real main context on the Qt loop; its chat server is a listening
// socket of the test on its own loopback address.
class MainWindowTest : public TestEnvironment {
protected:
    static constexpr const char* kServerHost = "127.0.0.7";

    void SetUp() override;
    void TearDown() override;

    // Clicks the tool bar's Connect button and completes the login as "anna".
    void connectAndLogIn();
    // The two halves: the click up to the client's NICK, and the server's welcome.
    void clickConnect();
    void completeLogin();
    // Sends lines as the server and serves the loop until `done` holds (bounded).
    bool serverSays(const std::string& lines, const std::function<bool()>& done);
    // Serves the loop until the client has sent `text` (bounded); true when it came.
    bool clientSends(const std::string& text);
    // Leaves what the client sent so far unread by the next clientSends.
    void forgetSent();
    // Double-clicks the channel list's row for `channel`, then waits for the JOIN and answers
    // it with the names list.
    void joinFromList(const std::string& channel, const std::string& names);
    // The server's listing of `channels` ("#name users" pairs separated by newlines).
    void listChannels(const std::string& entries);
    bool serveUntil(const std::function<bool()>& done);

    QAction* action(int commandId);
    // Shows the state the core gives the command when its menu opens.
    bool menuEnabled(int commandId);
    bool toolButtonEnabled(int commandId);
    QString displayText() const;
    int userRow(const std::string& name) const;

    QtEventLoop loop;
    ScriptedUi ui;
    Configuration configuration;
    PreferencesRecord preferences;
    ClosingDialogs dialogs;
    NoHelp help;
    RefusingUpdateInstaller installer{ui};
    std::unique_ptr<MainContext> context;
    std::unique_ptr<MainWindow> window;
    int listener = -1;
    int peer = -1;
    std::string sent;
};

}  // namespace tavlo::test

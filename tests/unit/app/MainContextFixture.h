#pragma once

#include "app/menu/AboutBox.h"
#include "app/frontend/DialogRunner.h"
#include "app/menu/HelpCommands.h"
#include "net/ServerConnection.h"
#include "app/MainContext.h"
#include "platform/ManualLoop.h"
#include "settings/Configuration.h"
#include "settings/PreferencesRecord.h"
#include "support/ScriptedUi.h"
#include "support/TestEnvironment.h"
#include "update/UpdateInstaller.h"

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace tavlo::test {

// The dialogs of the main context with scripted answers.
class ScriptedDialogs : public DialogRunner {
public:
    int runConnectionInfoDialog(ConnectionInfoDialog& dialog) override;
    int runPreferencesDialog(PreferencesDialog& dialog) override;
    bool runAddressDialog(AddressDialog& dialog) override;
    void runAboutBox(const AboutBox& box) override;
    bool runRegisterNowDialog() override;
    bool runCreateGameDialog(CreateGameDialog& dialog) override;
    bool runLarkspurCreateDialog(LarkspurCreateDialog& dialog) override;
    // The board game's join dialog answers `players` (0: Cancel).
    bool runLarkspurJoinDialog(LarkspurJoinDialog& dialog) override;
    // Each further player gets the next name of `sitePlayerNames` as a human player.
    bool runLarkspurPlayerDialog(LarkspurPlayerDialog& dialog) override;

    // The nickname dialog is cancelled; `runs` counts it.
    int runs = 0;
    // What the user does in the Preferences dialog; unset: Cancel at once.
    std::function<int(PreferencesDialog&)> preferences;
    // Each address dialog gets the next text typed and OK pressed; none left: Cancel.
    std::deque<std::string> addresses;
    int addressRuns = 0;
    // The version line of each about box shown, and whether server lines were held meanwhile.
    std::vector<std::string> aboutVersions;
    std::function<bool()> dispatchHeld;
    std::vector<bool> heldDuringAbout;
    // "Register now?" takes the next answer (true: run the account program); none left: go on
    // loading.
    std::deque<bool> registerNowAnswers;
    int registerNowRuns = 0;
    int players = 1;
    int joinDialogRuns = 0;
    std::function<bool(LarkspurCreateDialog&)> larkspurCreate;
    std::deque<std::string> sitePlayerNames;
    // What the user does in the creation dialog (true: OK closed it); unset: Cancel at once.
    std::function<bool(CreateGameDialog&)> createGame;
    int createGameRuns = 0;
};

// Also records the titles of the text prompts.
class TitledUi : public ScriptedUi {
public:
    bool askText(const std::string& caption, const std::string& prompt, std::string& text,
                 std::size_t maxLength) override
    {
        promptTitles.push_back(caption);
        return ScriptedUi::askText(caption, prompt, text, maxLength);
    }
    std::vector<std::string> promptTitles;
};

// Records what help was asked to show; `available` decides whether it opens.
class ScriptedHelp : public HelpEngine {
public:
    bool open(const std::string& file, HelpRequest request, const std::string& key) override
    {
        opened.push_back({file, request, key});
        return available;
    }
    void quit(const std::string& file) override { quits.push_back(file); }

    struct Opened {
        std::string file;
        HelpRequest request;
        std::string key;
        bool operator==(const Opened&) const = default;
    };
    bool available = true;
    std::vector<Opened> opened;
    std::vector<std::string> quits;
};

class NoInstaller : public UpdateInstaller {
public:
    bool download(const PendingUpdate&) override { return false; }
    bool applyPatch(const std::string&, const std::string&, std::int32_t&) override { return false; }
};

// Takes the client's lines as they are sent; `failing` makes the next sends fail.
class RecordingSink : public LineSink {
public:
    bool sendLine(std::string_view line) override
    {
        if (failing)
            return false;
        sent.append(line);
        return true;
    }
    std::string sent;
    bool failing = false;
};

// A main context built through the client's start-up, whose connection sends into a recording
// sink and is fed the server's lines straight into its receive buffer: what was sent, and that
// nothing was, is known exactly.
class MainContextTest : public TestEnvironment {
protected:
    void SetUp() override;
    void TearDown() override;

    // The main context as the program makes it after its start-up checks.
    void makeContext();
    // Connects with a confirmed identity, skipping the first idle pass.
    void connectAndLogIn();
    // A connect with a confirmed identity, the first idle pass skipped; nothing is answered yet.
    void startConnecting();
    void serverSays(const std::string& lines);
    // Connects and logs in over a real loopback connection instead of the sink, for what only a
    // socket shows (its errors, the end of its stream, notifications of a closed socket).
    void connectOverLoopback();
    // The server's end of that connection sends `lines`; the loop runs until `handled` holds.
    void peerSends(const std::string& lines, const std::function<bool()>& handled);
    // What the client sent since the last call.
    std::string sentByClient();
    // Joins the chat channel directly and forgets what was sent.
    void enterChannel(const std::string& channel);
    // Logged in, joins the game A channel `channel` as the server confirms it: its lobby opens.
    void enterGameChannel(const std::string& channel);
    // enterChannel, then the server's names list for it.
    void enterChannelWith(const std::string& channel, const std::string& names);
    std::string displayText() const;
    // A menu command as the window gets it: the loop's idle pass follows.
    void command(int commandId);
    // Selects the user-list row of `name`.
    void selectUser(const std::string& name);
    int userRow(const std::string& name) const;
    // Marks a game installed; `confirmed`: its version check passed in this run.
    void installGame(std::int32_t sku, bool confirmed);

    ManualLoop loop;
    TitledUi ui;
    Configuration configuration;
    PreferencesRecord preferences;
    ScriptedDialogs dialogs;
    ScriptedHelp help;
    NoInstaller installer;
    RecordingSink sink;
    std::unique_ptr<MainContext> context;
    int listener = -1;
    int peer = -1;
};

}  // namespace tavlo::test

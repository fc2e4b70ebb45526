#pragma once

#include "cli/CliCommands.h"
#include "platform/EventLoop.h"

#include <string>

namespace tavlo {

class CliAnswers;
class CliDialogs;
class CliInput;
class CliLobby;
class CliOutput;
class CliPrinter;
class MainContext;

// The run of tavlo-cli once the main context exists: takes the typed lines one at a time while
// the loop serves the server and the timers, does what each asks of the main window, and closes
// the window at the end of input or on /quit.
class CliSession {
public:
    // How long /wait holds the commands that follow it at most.
    static constexpr Millis kWaitLimitMs = 30000;

    CliSession(MainContext& context, CliInput& input, CliAnswers& answers, CliOutput& out, CliDialogs& dialogs,
               CliPrinter& printer, CliLobby& lobby);

    // Returns the exit status of the run.
    int run();

    // One typed line (public for the tests of the command language).
    void execute(const std::string& line);

private:
    bool commandReady();
    void runCommand(const CliCommandEntry& command, const CliLine& line);
    void menuCommand(int commandId, const std::string& argument);
    void userCommand(const CliCommandEntry& command, const CliLine& line);
    void popupCommand(const CliCommandEntry& command, const std::string& nickname);
    void helpCommand(const std::string& topic);
    void hostCommand(const std::string& game);
    void typeText(const std::string& text);
    void select(const CliLine& line);
    void unselect(const CliLine& line);
    void show(const std::string& what);
    void showState();
    void open(const std::string& row);
    void login(const CliLine& line);
    void listCommands();
    void closeWindow();
    void error(const std::string& text);

    MainContext& context_;
    CliInput& input_;
    CliAnswers& answers_;
    CliOutput& out_;
    CliDialogs& dialogs_;
    CliPrinter& printer_;
    CliLobby& lobby_;
    bool quit_ = false;
    std::string waitText_;
    bool waitMatched_ = false;
    Millis waitDeadline_ = 0;
};

}  // namespace tavlo

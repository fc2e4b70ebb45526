#pragma once

#include "chatui/UserPopup.h"

#include <string>
#include <string_view>
#include <vector>

namespace tavlo {

// What a command of tavlo-cli does.
enum class CliAction {
    Menu,      // a command of the main menu; its argument text answers the prompt it opens
    UserMenu,  // a Chat menu command on the selected users, or with a nickname the row popup's
    Popup,     // a command of a user row's popup only; needs a nickname
    Help,      // a Help menu command chosen by its argument
    Say,
    Select,
    Unselect,
    Show,
    Open,
    Font,
    Login,
    Wait,
    Quit,
    Commands,
    Host,      // a Chat menu host command chosen by its game's name
    Lobby,     // a control of the open game lobby
    Answer,  // outside a dialog there is nothing to answer
};

struct CliCommandEntry {
    std::string_view name;
    CliAction action;
    int menuId;
    // The entry of a user row's popup that does the same for one user.
    UserPopupCommand popup;
    std::string_view usage;
};

// One line of input. Lines starting with `/` are commands; every other line (and a line starting
// with `//`, less one `/`) is typed text.
struct CliLine {
    bool command = false;
    std::string name;  // lower case, without `/`
    std::string rest;  // the text after the name and its spaces
    std::vector<std::string> words;
    std::string text;  // typed text
};

CliLine parseCliLine(std::string_view line);

// Whether a line answers an open dialog or prompt: typed text, `/answer ...` or `/cancel`.
bool isAnswerLine(std::string_view line);
// The answer a line gives: its text, the text after `/answer`, or "/cancel".
std::string answerOf(std::string_view line);
inline constexpr std::string_view kCancelAnswer = "/cancel";

const std::vector<CliCommandEntry>& cliCommands();
// Null for an unknown name.
const CliCommandEntry* findCliCommand(std::string_view name);

// Splits at runs of spaces and tabs.
std::vector<std::string> splitWords(std::string_view text);
std::string lowerCase(std::string_view text);

}  // namespace tavlo

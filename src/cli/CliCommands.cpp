/*
 * Turns each input line of the line-mode client into either typed text or a command with a
 * lower-case name, its trimmed argument text and that text split into words. It also holds the
 * fixed table of commands that findCliCommand searches by name. isAnswerLine and answerOf reparse
 * a line with parseCliLine to decide whether it answers an open dialog or prompt and what that
 * answer is. Only spaces and tabs count as blanks here, so a carriage return or other whitespace
 * stays part of a word.
 */
#include "cli/CliCommands.h"

#include "app/menu/MainMenu.h"

#include <algorithm>
#include <cctype>

namespace tavlo {
namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }

// Strips spaces and tabs from both ends only by narrowing the view, so the result points into the
// caller's text and must not outlive it.
std::string_view trimmed(std::string_view text)
{
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

}  // namespace

std::string lowerCase(std::string_view text)
{
    std::string out(text);
    // Each byte reaches std::tolower as unsigned char, since a negative char value is undefined
    // for it.
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

std::vector<std::string> splitWords(std::string_view text)
{
    std::vector<std::string> words;
    std::size_t i = 0;
    // Each pass skips a run of blanks, then takes the following run of non-blanks; the check
    // against start drops the empty word that trailing blanks would give, so "  a\tb  " yields a
    // and b.
    while (i < text.size()) {
        while (i < text.size() && isBlank(text[i]))
            ++i;
        const std::size_t start = i;
        while (i < text.size() && !isBlank(text[i]))
            ++i;
        if (i > start)
            words.emplace_back(text.substr(start, i - start));
    }
    return words;
}

CliLine parseCliLine(std::string_view line)
{
    CliLine parsed;
    // An empty line or one not starting with a slash is typed text, and command stays false.
    if (line.empty() || line.front() != '/') {
        parsed.text = line;
        return parsed;
    }
    // A doubled slash escapes a command: "//help" is typed as the text "/help".
    if (line.size() > 1 && line[1] == '/') {
        parsed.text = line.substr(1);
        return parsed;
    }
    // The name runs from after the slash to the first blank and is lowered, so "/Join  lobby "
    // gives name join, rest lobby and words [lobby]; a lone "/" gives a command with an empty
    // name.
    parsed.command = true;
    std::string_view body = line.substr(1);
    std::size_t end = 0;
    while (end < body.size() && !isBlank(body[end]))
        ++end;
    parsed.name = lowerCase(body.substr(0, end));
    parsed.rest = trimmed(body.substr(end));
    parsed.words = splitWords(parsed.rest);
    return parsed;
}

bool isAnswerLine(std::string_view line)
{
    const CliLine parsed = parseCliLine(line);
    // Any command other than /answer and /cancel is not an answer.
    return !parsed.command || parsed.name == "answer" || parsed.name == "cancel";
}

std::string answerOf(std::string_view line)
{
    const CliLine parsed = parseCliLine(line);
    if (!parsed.command)
        return parsed.text;
    // /cancel maps to kCancelAnswer; any other command gives its rest, so "/answer  yes" gives yes
    // and a bare /answer gives an empty answer.
    if (parsed.name == "cancel")
        return std::string(kCancelAnswer);
    return parsed.rest;
}

const std::vector<CliCommandEntry>& cliCommands()
{
    // Built once on first use and never changed, so the pointers findCliCommand returns stay valid
    // for the whole run. Entries without a main-menu command carry menu id 0, entries without a
    // row-popup counterpart carry UserPopupCommand::Separator, and answer and cancel share
    // CliAction::Answer.
    static const std::vector<CliCommandEntry> commands = {
        {"connect", CliAction::Menu, CommandId::Connect, UserPopupCommand::Separator, "connect to the chat server"},
        {"disconnect", CliAction::Menu, CommandId::Disconnect, UserPopupCommand::Separator, "disconnect"},
        {"preferences", CliAction::Menu, CommandId::Preferences, UserPopupCommand::Separator, "the Preferences dialog"},
        {"sounds", CliAction::Menu, CommandId::Sounds, UserPopupCommand::Separator, "switch the sounds on or off"},
        {"soundbits", CliAction::Menu, CommandId::SoundDepth, UserPopupCommand::Separator, "switch between 8-bit and 16-bit sounds"},
        {"create", CliAction::Menu, CommandId::CreateChannel, UserPopupCommand::Separator, "[CHANNEL]  create a channel"},
        {"join", CliAction::Menu, CommandId::JoinChannel, UserPopupCommand::Separator, "[CHANNEL]  join a channel (the selected one without a name)"},
        {"list", CliAction::Menu, CommandId::ListChannels, UserPopupCommand::Separator, "ask the server for the channels"},
        {"names", CliAction::Menu, CommandId::ListUsers, UserPopupCommand::Separator, "ask the server for the channel's users"},
        {"leave", CliAction::Menu, CommandId::LeaveChannel, UserPopupCommand::Separator, "leave the channel"},
        {"action", CliAction::Menu, CommandId::Action, UserPopupCommand::Separator, "[TEXT]  send an action"},
        {"ip", CliAction::Menu, CommandId::SendAddress, UserPopupCommand::Separator, "[ADDRESS]  send your IP address to the selected users"},
        {"log", CliAction::Menu, CommandId::LogMessages, UserPopupCommand::Separator, "switch the channel log on or off"},
        {"host", CliAction::Host, 0, UserPopupCommand::Separator, "ironvale|duskfall|larkspur  host a game (its creation dialog follows)"},
        {"lobby", CliAction::Lobby, 0, UserPopupCommand::Separator, "CONTROL [ARGS]  use a control of the open game lobby (/lobby alone lists them)"},
        {"about", CliAction::Menu, CommandId::About, UserPopupCommand::Separator, "the about box"},
        {"exit", CliAction::Menu, CommandId::Exit, UserPopupCommand::Separator, "the Exit command"},
        {"squelch", CliAction::UserMenu, CommandId::Squelch, UserPopupCommand::ToggleSquelch, "[NICK]  squelch toggle (selection or NICK)"},
        {"kick", CliAction::UserMenu, CommandId::Kick, UserPopupCommand::Kick, "[NICK]  kick (selection or NICK)"},
        {"ban", CliAction::UserMenu, CommandId::KickBan, UserPopupCommand::KickBan, "[NICK]  kick and ban (selection or NICK)"},
        {"op", CliAction::Popup, 0, UserPopupCommand::MakeOperator, "NICK  make NICK channel operator"},
        {"help", CliAction::Help, 0, UserPopupCommand::Separator, "[contents|using|ironvale|duskfall|larkspur]  open help"},
        {"font", CliAction::Font, 0, UserPopupCommand::Separator, "[FACE POINTS [bold] [italic]]  choose the display font"},
        {"say", CliAction::Say, 0, UserPopupCommand::Separator, "TEXT  type TEXT in the input line and send it"},
        {"select", CliAction::Select, 0, UserPopupCommand::Separator, "NICK...|none  select users for private messages"},
        {"unselect", CliAction::Unselect, 0, UserPopupCommand::Separator, "[NICK...]  unselect users (all without a name)"},
        {"show", CliAction::Show, 0, UserPopupCommand::Separator, "users|channels|status|lobby  print a list, the state or the lobby"},
        {"open", CliAction::Open, 0, UserPopupCommand::Separator, "ROW|TEXT  double-click a row of the channel list"},
        {"login", CliAction::Login, 0, UserPopupCommand::Separator, "NICK PASSWORD  fill the nickname dialog from now on"},
        {"wait", CliAction::Wait, 0, UserPopupCommand::Separator, "TEXT  hold the next commands until a line with TEXT is printed"},
        {"quit", CliAction::Quit, 0, UserPopupCommand::Separator, "close the program"},
        {"commands", CliAction::Commands, 0, UserPopupCommand::Separator, "this list"},
        {"answer", CliAction::Answer, 0, UserPopupCommand::Separator, "TEXT  answer the open dialog or prompt"},
        {"cancel", CliAction::Answer, 0, UserPopupCommand::Separator, "cancel the open dialog or prompt"},
    };
    return commands;
}

const CliCommandEntry* findCliCommand(std::string_view name)
{
    // A linear, case-sensitive search in table order; names from parseCliLine are already lower
    // case, but a name in another case finds nothing.
    for (const CliCommandEntry& command : cliCommands())
        if (command.name == name)
            return &command;
    return nullptr;
}

}  // namespace tavlo

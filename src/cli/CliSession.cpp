/*
 * Runs tavlo-cli's command loop: it pumps the event loop until a queued input line, the end of
 * input, a quit or the end of a /wait is due, then executes one line at a time. Plain lines are
 * typed into the channel input and sent with Enter. /commands are looked up and dispatched to menu
 * commands, user popups, the lobby, the lists and the printers. An argument given with a menu or
 * font command is preset in CliAnswers around that call and cleared afterwards. When the loop
 * ends, shutDown gets the stored window rectangle and the nominal screen size.
 */
#include "cli/CliSession.h"

#include "app/common/AppMessages.h"
#include "app/MainContext.h"
#include "app/menu/MainMenu.h"
#include "app/Startup.h"
#include "chatui/NameKey.h"
#include "chatui/UserPopup.h"
#include "cli/CliAnswers.h"
#include "cli/CliDialogs.h"
#include "cli/CliLobby.h"
#include "cli/CliInput.h"
#include "cli/CliLists.h"
#include "cli/CliOutput.h"
#include "cli/CliPrinter.h"
#include "settings/PreferencesRecord.h"

#include <algorithm>
#include <charconv>

namespace tavlo {
namespace {

// Line mode has no screen; the stored window rectangle is kept as long as it fits this one.
constexpr int kNominalScreenWidth = 1024;
constexpr int kNominalScreenHeight = 768;

// Pairs a lower-case word from /help or /host with the menu command it runs.
struct CommandWord {
    std::string_view word;
    int commandId;
};

constexpr CommandWord kCommandWords[] = {
    {"contents", CommandId::HelpContents}, {"using", CommandId::HelpOnHelp},
    {"ironvale", CommandId::HelpIronvale}, {"duskfall", CommandId::HelpDuskfall},
    {"larkspur", CommandId::HelpLarkspur},
};

constexpr CommandWord kHostWords[] = {
    {"ironvale", CommandId::HostIronvale},
    {"duskfall", CommandId::HostDuskfall},
    {"larkspur", CommandId::HostLarkspur},
};

// The row of `name` in the user list, further players included; null when it has none.
const UserEntry* listedEntry(const UserList& users, const std::string& name)
{
    // Compares names case-insensitively in row order, so the first matching row wins; rows without
    // an entry are skipped.
    for (int row = 0; row < users.rowCount(); ++row)
        if (const UserEntry* entry = users.entryAt(row); entry && equalsIgnoringCase(entry->name, name))
            return entry;
    return nullptr;
}

// The whole text must parse as a non-negative int: "3" gives 3, while "", "3a", "-1" and values
// beyond int range give nothing.
std::optional<int> rowNumber(const std::string& text)
{
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < 0)
        return std::nullopt;
    return value;
}

std::string yesNo(bool value) { return value ? "yes" : "no"; }

}  // namespace

CliSession::CliSession(MainContext& context, CliInput& input, CliAnswers& answers, CliOutput& out,
                       CliDialogs& dialogs, CliPrinter& printer, CliLobby& lobby)
    : context_(context),
      input_(input),
      answers_(answers),
      out_(out),
      dialogs_(dialogs),
      printer_(printer),
      lobby_(lobby)
{
    // Every printed line passes here; while a /wait is pending, a line containing its text marks
    // the wait as met. This replaces any observer set earlier on out_.
    out_.setObserver([this](const std::string& line) {
        if (!waitText_.empty() && line.find(waitText_) != std::string::npos)
            waitMatched_ = true;
    });
}

bool CliSession::commandReady()
{
    // Called on each check of the pump, so counter changes print between events. Quit is tested
    // before a pending wait, and a wait before input, so queued lines stay queued until the wait
    // ends.
    printer_.refresh();
    if (quit_ || context_.loop().quitRequested())
        return true;
    if (!waitText_.empty())
        return waitMatched_;
    return !input_.empty() || input_.ended();
}

int CliSession::run()
{
    EventLoop& loop = context_.loop();
    for (;;) {
        // No /wait gives -1; otherwise the limit is the time left to the deadline, never below
        // zero, so a deadline 300 ms ahead gives 300 and one already passed gives 0.
        const Millis limit = waitText_.empty() ? -1 : std::max<Millis>(waitDeadline_ - loop.now(), 0);
        loop.pumpUntil([this] { return commandReady(); }, limit);
        if (quit_ || loop.quitRequested())
            break;
        // A wait ends here whether it was met or timed out; either way it is cleared, and the loop
        // pumps again before any input line is read.
        if (!waitText_.empty()) {
            if (!waitMatched_)
                out_.line("wait: timed out: " + waitText_);
            waitText_.clear();
            waitMatched_ = false;
            continue;
        }
        if (std::optional<std::string> line = input_.takeFirst()) {
            execute(*line);
            continue;
        }
        // Input that ended with nothing queued ends the loop, as does a quit.
        if (input_.ended())
            break;
    }
    // The exit code comes from the loop only when the loop asked to quit; /quit and the end of
    // input give 0. closeWindow runs in every case.
    const int status = loop.quitRequested() ? loop.exitCode() : 0;
    closeWindow();
    return status;
}

void CliSession::closeWindow()
{
    const PreferencesRecord& stored = context_.preferences();
    const WindowRect window{stored.left, stored.top, stored.right, stored.bottom};
    shutDown(context_, window, kNominalScreenWidth, kNominalScreenHeight);
}

void CliSession::execute(const std::string& line)
{
    const CliLine parsed = parseCliLine(line);
    // Lines that are not commands are typed, except an empty text, which sends nothing.
    if (!parsed.command) {
        if (!parsed.text.empty())
            typeText(parsed.text);
        return;
    }
    const CliCommandEntry* command = findCliCommand(parsed.name);
    if (!command) {
        error("unknown command /" + parsed.name + " (/commands lists them)");
        return;
    }
    runCommand(*command, parsed);
}

void CliSession::runCommand(const CliCommandEntry& command, const CliLine& line)
{
    switch (command.action) {
    case CliAction::Menu:
        menuCommand(command.menuId, line.rest);
        break;
    case CliAction::UserMenu:
        if (line.words.empty())
            menuCommand(command.menuId, "");
        else
            userCommand(command, line);
        break;
    case CliAction::Popup:
        if (line.words.size() != 1)
            error("usage: /" + std::string(command.name) + " " + std::string(command.usage));
        else
            popupCommand(command, line.words.front());
        break;
    case CliAction::Help:
        helpCommand(line.rest);
        break;
    case CliAction::Say:
        if (!line.rest.empty())
            typeText(line.rest);
        break;
    case CliAction::Select:
        select(line);
        break;
    case CliAction::Unselect:
        unselect(line);
        break;
    case CliAction::Show:
        show(line.rest);
        break;
    case CliAction::Open:
        open(line.rest);
        break;
    case CliAction::Font:
        // The argument is preset only for the span of chooseDisplayFont and is cleared right
        // after, so it cannot carry over to a later call.
        if (!line.rest.empty())
            answers_.preset({line.rest});
        context_.chooseDisplayFont();
        answers_.clearPreset();
        break;
    case CliAction::Login:
        login(line);
        break;
    case CliAction::Wait:
        if (line.rest.empty()) {
            error("usage: /wait TEXT");
            break;
        }
        // Only records the wait; run() does the waiting, with a deadline kWaitLimitMs from now.
        waitText_ = line.rest;
        waitMatched_ = false;
        waitDeadline_ = context_.loop().now() + kWaitLimitMs;
        break;
    case CliAction::Quit:
        quit_ = true;
        break;
    case CliAction::Commands:
        listCommands();
        break;
    case CliAction::Host:
        hostCommand(line.rest);
        break;
    case CliAction::Lobby: {
        // Starts empty, as CliLobby::command needs for its Larkspur branches to report success.
        std::string refusal;
        if (!lobby_.command(line.words, refusal))
            error(refusal);
        break;
    }
    case CliAction::Answer:
        error("no dialog or prompt is open");
        break;
    }
}

void CliSession::menuCommand(int commandId, const std::string& argument)
{
    // A command the menu shows disabled cannot be chosen.
    if (!context_.menuCommand(commandId).enabled) {
        error("not available now: " + menuItemText(commandId));
        return;
    }
    // The argument is preset only for the span of the menu command and is cleared even if nothing
    // consumed it.
    if (!argument.empty())
        answers_.preset({argument});
    context_.onMenuCommand(commandId);
    answers_.clearPreset();
}

void CliSession::userCommand(const CliCommandEntry& command, const CliLine& line)
{
    if (line.words.size() != 1) {
        error("usage: /" + std::string(command.name) + " " + std::string(command.usage));
        return;
    }
    popupCommand(command, line.words.front());
}

void CliSession::popupCommand(const CliCommandEntry& command, const std::string& nickname)
{
    UserList& users = context_.users();
    const UserEntry* entry = users.find(nickname);
    // A name that is not found, or found without a list index, is reported as absent.
    const int row = entry ? users.listIndex(*entry) : -1;
    if (row < 0) {
        error("no user " + nickname + " in the list");
        return;
    }
    // A right click on the row, then the popup's entry, which the popup must offer now.
    const std::vector<UserPopupItem> items = context_.userPopup(row);
    if (std::none_of(items.begin(), items.end(), [&](const UserPopupItem& item) { return item.command == command.popup; })) {
        error("not in the popup of " + nickname + " now");
        return;
    }
    context_.userPopupChosen(command.popup);
}

void CliSession::helpCommand(const std::string& topic)
{
    // Without a topic, /help opens the contents; a topic is compared in lower case against
    // kCommandWords.
    const std::string word = topic.empty() ? std::string("contents") : lowerCase(topic);
    for (const CommandWord& help : kCommandWords) {
        if (word == help.word) {
            menuCommand(help.commandId, "");
            return;
        }
    }
    error("usage: /help [contents|using|ironvale|duskfall|larkspur]");
}

void CliSession::hostCommand(const std::string& game)
{
    const std::string word = lowerCase(game);
    for (const CommandWord& host : kHostWords) {
        if (word == host.word) {
            menuCommand(host.commandId, "");
            return;
        }
    }
    error("usage: /host ironvale|duskfall|larkspur");
}

void CliSession::typeText(const std::string& text)
{
    // As the input line sends it: its text, then Enter.
    context_.channelView().setInputText(text);
    context_.loop().post(kInputEnterMessage);
}

void CliSession::select(const CliLine& line)
{
    if (line.words.empty()) {
        error("usage: /select NICK... or /select none");
        return;
    }
    if (line.words.size() == 1 && lowerCase(line.words.front()) == "none") {
        // /select none is the same as /unselect with no names, which clears every selection.
        unselect(CliLine{});
        return;
    }
    UserList& users = context_.users();
    std::vector<const UserEntry*> wanted;
    // Every name is checked before anything is toggled, so one unknown name leaves the selection
    // unchanged.
    for (const std::string& name : line.words) {
        const UserEntry* entry = listedEntry(users, name);
        if (!entry) {
            error("no user " + name + " in the list");
            return;
        }
        wanted.push_back(entry);
    }
    // The new ones first, so that the selection does not run empty on the way.
    for (const UserEntry* entry : wanted)
        if (!entry->selected)
            users.toggleSelected(users.listIndex(*entry));
    for (int row = users.rowCount() - 1; row >= 0; --row) {
        const UserEntry* entry = users.entryAt(row);
        if (entry && entry->selected && std::find(wanted.begin(), wanted.end(), entry) == wanted.end())
            users.toggleSelected(row);
    }
    printUsers(users, out_);
}

void CliSession::unselect(const CliLine& line)
{
    UserList& users = context_.users();
    // Names are all validated first, as in select. With no names every selected row is toggled
    // off; otherwise only rows whose name matches one given, ignoring case, are toggled.
    for (const std::string& name : line.words) {
        if (!listedEntry(users, name)) {
            error("no user " + name + " in the list");
            return;
        }
    }
    for (int row = users.rowCount() - 1; row >= 0; --row) {
        const UserEntry* entry = users.entryAt(row);
        if (!entry || !entry->selected)
            continue;
        const bool named = line.words.empty() ||
                           std::any_of(line.words.begin(), line.words.end(),
                                       [&](const std::string& name) { return equalsIgnoringCase(name, entry->name); });
        if (named)
            users.toggleSelected(row);
    }
    printUsers(users, out_);
}

void CliSession::show(const std::string& what)
{
    const std::string word = lowerCase(what);
    if (word == "users")
        printUsers(context_.users(), out_);
    else if (word == "channels")
        printChannels(context_.channels(), out_);
    else if (word == "status" || word.empty())
        showState();
    else if (word == "lobby")
        out_.line(lobby_.state());
    else
        error("usage: /show users|channels|status|lobby");
}

void CliSession::showState()
{
    const Session& session = context_.session();
    const ChannelState& channel = context_.channel();
    out_.line("state: connected " + yesNo(session.connected()) + ", connecting " + yesNo(session.connecting()) +
              ", channel " + (channel.inChannel() ? session.currentChannel() : std::string("none")) + ", operator " +
              yesNo(channel.iAmOperator()) + ", nickname " + session.nickname() + ", status " +
              context_.messages().statusText() + ", title " + context_.chrome().title());
}

void CliSession::open(const std::string& row)
{
    ChannelList& channels = context_.channels();
    // A number is taken as a row index. Otherwise the first row whose text matches, ignoring case
    // and an optional leading #, is used, so "#lounge" finds a row reading lounge. A channel named
    // only by digits is therefore read as an index.
    std::optional<int> index = rowNumber(row);
    for (int i = 0; !index && !row.empty() && i < channels.rowCount(); ++i)
        if (equalsIgnoringCase(channels.rowText(i), row) ||
            (row.front() == '#' && equalsIgnoringCase(channels.rowText(i), std::string_view(row).substr(1))))
            index = i;
    if (!index || *index >= channels.rowCount()) {
        error("no row " + row + " in the channel list (/show channels)");
        return;
    }
    // Read before activation, since activating a category row changes the list's view.
    const bool channelRow = channels.rowAt(*index).kind == ChannelRowKind::Channel;
    context_.channelRowActivated(*index);
    // A category or the way back shows another view.
    if (!channelRow)
        printChannels(channels, out_);
}

void CliSession::login(const CliLine& line)
{
    if (line.words.size() != 2) {
        error("usage: /login NICK PASSWORD");
        return;
    }
    // Only stores the pair with the dialogs and echoes the nickname; the password is never
    // printed.
    dialogs_.setLogin({line.words[0], line.words[1]});
    out_.line("login: " + line.words[0]);
}

void CliSession::listCommands()
{
    for (const CliCommandEntry& command : cliCommands())
        out_.line("/" + std::string(command.name) + "  " + std::string(command.usage));
    out_.line("other lines are typed text; //TEXT types a line starting with /");
}

// Every reported problem goes through out_, so a /wait for "error:" can see it.
void CliSession::error(const std::string& text) { out_.line("error: " + text); }

}  // namespace tavlo

/*
 * Builds the uninstaller's three dialogs on Dialog and runs each until closed. Each one starts
 * from dialogContent, which fills the title, resource names and a single OK button, and the caller
 * then overrides what differs. openDisplay installs process-wide X error handlers before
 * connecting. During removal the same window is pumped between entries and is then refilled with
 * the outcome.
 */
#include "Prompts.h"

#include "Dialog.h"
#include "ExitCodes.h"
#include "Texts.h"

#include <X11/keysym.h>

#include <cstdio>
#include <cstdlib>
#include <unistd.h>

namespace tavlo::setup {
namespace {

constexpr int kConfirmRows = 3;
constexpr int kErrorRows = 5;
// Seven failures show the heading, three paths and "... and 4 more", filling kRemovalRows.
constexpr std::size_t kFailuresShown = 3;
// The product line, the two counts, the heading of what remains, its paths and how many more.
constexpr int kRemovalRows = 5 + static_cast<int>(kFailuresShown);
// confirmRemoval counts a run result equal to this index as Yes; anything else is No.
constexpr std::size_t kYesButton = 0;
constexpr std::size_t kNoButton = 1;

// Windows may vanish under a request; nothing the program asks of one is worth stopping for.
int ignoreError(Display*, XErrorEvent*)
{
    // Returning keeps Xlib's default handler, which ends the program, from acting on a protocol
    // error.
    return 0;
}

// Xlib does not let an I/O error handler return, so this one reports and leaves at once with
// _exit.
int lostDisplay(Display*)
{
    std::fputs(texts::kLostDisplay, stderr);
    ::_exit(kExitFailed);
}

DialogContent dialogContent(const char* title, std::vector<std::string> lines, int rows)
{
    DialogContent content;
    content.title = title;
    content.resName = texts::kProgram;
    content.resClass = texts::kDialogClass;
    content.lines = std::move(lines);
    // One OK button with no key; confirmRemoval replaces it with Yes and No.
    content.buttons = {{texts::kOk, NoSymbol}};
    content.rows = rows;
    return content;
}

std::vector<std::string> outcomeLines(const std::string& product, const RemovalResult& result)
{
    // The first line matches the one shown while removal runs, so only the lines below it change.
    std::vector<std::string> lines{texts::kRemovingBefore + product + texts::kRemovingAfter,
                                   texts::kFilesRemoved + std::to_string(result.filesRemoved),
                                   texts::kFoldersRemoved + std::to_string(result.foldersRemoved)};
    if (result.failures.empty())
        return lines;
    lines.emplace_back(texts::kSomeRemain);
    for (std::size_t i = 0; i < result.failures.size() && i < kFailuresShown; ++i)
        lines.push_back(result.failures[i].path);
    if (result.failures.size() > kFailuresShown)
        lines.push_back(texts::kMoreRemainBefore + std::to_string(result.failures.size() - kFailuresShown) +
                        texts::kMoreRemainAfter);
    return lines;
}

}  // namespace

Display* openDisplay()
{
    const char* name = std::getenv("DISPLAY");
    // An unset or empty DISPLAY gives null before any handler is installed.
    if (!name || !*name)
        return nullptr;
    XSetErrorHandler(ignoreError);
    XSetIOErrorHandler(lostDisplay);
    return XOpenDisplay(name);
}

bool confirmRemoval(Display* display, const std::string& product)
{
    DialogContent content =
        dialogContent(texts::kConfirmTitle, {texts::kConfirmBefore + product + texts::kConfirmAfter}, kConfirmRows);
    content.buttons = {{texts::kYes, XK_y}, {texts::kNo, XK_n}};
    content.defaultButton = kYesButton;
    content.cancelButton = kNoButton;
    Dialog dialog(display, std::move(content));
    return dialog.run() == kYesButton;
}

void showRemoval(Display* display, const std::string& product,
                 const std::function<RemovalResult(const std::function<void()>& step)>& remove)
{
    DialogContent content = dialogContent(
        texts::kRemoveTitle, {texts::kRemovingBefore + product + texts::kRemovingAfter, texts::kRemoving}, kRemovalRows);
    content.enabled = false;
    Dialog dialog(display, std::move(content));
    dialog.processPending();
    // The step captures the dialog by reference; remove returns before the dialog leaves scope.
    const RemovalResult result = remove([&dialog] { dialog.processPending(); });
    // OK stays unavailable until the outcome lines are in place.
    dialog.setLines(outcomeLines(product, result));
    dialog.setEnabled(true);
    dialog.run();
}

void showError(Display* display, const std::string& message)
{
    DialogContent content = dialogContent(texts::kErrorTitle, {message}, kErrorRows);
    // Only the error window takes the program name as its class.
    content.resClass = texts::kProgram;
    Dialog dialog(display, std::move(content));
    dialog.run();
}

}  // namespace tavlo::setup

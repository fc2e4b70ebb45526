#include "uninstall/SetupRun.h"

#include "platform/Paths.h"

namespace tavlo {
namespace {

constexpr const char* kDialogClass = "#32770";
constexpr const char* kConfirmTitle = "Confirm File Deletion";
constexpr const char* kRemoveTitle = "Remove Programs From Your Computer";
constexpr int kConfirmStepMs = 2000;
constexpr int kDialogDelayMs = 2000;
constexpr int kRemoveStepMs = 1000;
constexpr int kAppearStepMs = 100;
constexpr int kAppearLimitMs = 2000;

void waitWhileShowing(const UninstallContext& context, const char* title, int stepMs)
{
    while (context.windows->windowExists(kDialogClass, title))
        context.sleep(stepMs);
}

// The setup program takes a moment to put up its first window. Looking only once, right after
// the start, would miss the confirmation, and the user's time to answer it would then run out
// the wait for the removal dialog.
void waitForFirstDialog(const UninstallContext& context)
{
    for (int waited = 0; waited < kAppearLimitMs && !context.windows->windowExists(kDialogClass, kConfirmTitle) &&
                         !context.windows->windowExists(kDialogClass, kRemoveTitle);
         waited += kAppearStepMs)
        context.sleep(kAppearStepMs);
}

}  // namespace

SetupOutcome runSetupUninstaller(const UninstallContext& context, const SetupCommand& command)
{
    if (!fileExists(command.program) || !context.startProgram(setupArgv(command)))
        return SetupOutcome::NotRun;
    waitForFirstDialog(context);
    waitWhileShowing(context, kConfirmTitle, kConfirmStepMs);
    context.sleep(kDialogDelayMs);
    if (!context.windows->windowExists(kDialogClass, kRemoveTitle))
        return SetupOutcome::RemovalDialogMissing;
    waitWhileShowing(context, kRemoveTitle, kRemoveStepMs);
    return SetupOutcome::Completed;
}

}  // namespace tavlo

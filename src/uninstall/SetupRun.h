#pragma once

#include "uninstall/SetupCommand.h"
#include "uninstall/UninstallContext.h"

namespace tavlo {

enum class SetupOutcome {
    NotRun,                // the program is missing or could not be started
    Completed,             // its removal dialog came and went
    RemovalDialogMissing,  // it started, but its removal dialog never showed
};

// Starts the setup uninstaller and waits while its confirmation and removal dialogs show.
SetupOutcome runSetupUninstaller(const UninstallContext& context, const SetupCommand& command);

}  // namespace tavlo

#pragma once

#include "settings/WindowPlacement.h"

#include <functional>
#include <string>

namespace tavlo {

class MainContext;
struct PreferencesRecord;
class Ui;

// What the checks before the main window decided.
struct StartupResult {
    bool proceed = false;
    // The run's exit code when it does not proceed.
    int exitCode = 0;
    std::string installDirectory;
};

// The start-up before the main window exists: the previous-instance test (`previousInstance`
// answers it), the installation path and the preferences.
StartupResult startUp(Ui& ui, const std::function<bool()>& previousInstance, PreferencesRecord& preferences);

// After the main context exists: another copy serving the game link's name ends the run with
// -1. Returns whether the run goes on.
bool checkRunningCopy(MainContext& context);

// Closing the main window: unless the run is quitting, the window rectangle (clamped to the
// screen) and the preferences are saved and the thanks sound plays; then the disconnect, and
// help closes when it was opened during the run.
void shutDown(MainContext& context, const WindowRect& window, int screenWidth, int screenHeight);

}  // namespace tavlo

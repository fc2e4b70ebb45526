#pragma once

#include "settings/WindowPlacement.h"

#include <functional>

namespace tavlo {

class MainContext;
struct PreferencesRecord;
class Ui;

// "You are only allowed to run one instance": a previous instance, or another copy serving the
// game link.
constexpr int kOneInstanceTextId = 304;

// What the checks before the main window decided.
struct StartupResult {
    bool proceed = false;
    // The run's exit code when it does not proceed.
    int exitCode = 0;
};

// The start-up before the main window exists: the previous-instance test (`previousInstance`
// answers it), the installation path and the preferences.
StartupResult startUp(Ui& ui, const std::function<bool()>& previousInstance, PreferencesRecord& preferences);

// Closing the main window: unless the run is quitting, the window rectangle (clamped to the
// screen) and the preferences are saved and the thanks sound plays; then the disconnect, and
// help closes when it was opened during the run. A run that ends through a posted quit (a
// kill, the account program taking over) closes without these steps: its state is not the
// user's to keep.
void shutDown(MainContext& context, const WindowRect& window, int screenWidth, int screenHeight);

}  // namespace tavlo

#pragma once

namespace tavlo {

class Configuration;
class DialogRunner;
class EventLoop;
class HelpEngine;
struct PreferencesRecord;
class Ui;
class UpdateInstaller;

// What a front end hands the main context: its loop and modal services, the run's settings,
// and the parts drawn or run outside the core.
struct AppServices {
    EventLoop& loop;
    Ui& ui;
    const Configuration& configuration;
    PreferencesRecord& preferences;
    DialogRunner& dialogs;
    UpdateInstaller& installer;
    HelpEngine& help;
};

}  // namespace tavlo

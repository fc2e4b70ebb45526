#pragma once

#include <string>

namespace tavlo {

class MainContext;
struct MenuState;

// How a front end draws a command of the menu or the tool bar.
struct MenuItemState {
    bool enabled = false;
    bool checked = false;
    std::string text;
};

// The commands of the main menu and the tool bar: whether each is enabled now, and what each
// does.
class MenuCommands {
public:
    explicit MenuCommands(MainContext& context) : context_(context) {}

    MenuItemState state(int commandId) const;
    // A command that is disabled now, or unknown, does nothing.
    void run(int commandId);

private:
    MenuState menuState() const;
    void runPreferences();
    void runAboutBox();
    void toggleSounds();
    void toggleSoundDepth();
    void createChannel();

    MainContext& context_;
};

}  // namespace tavlo

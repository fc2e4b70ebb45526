#pragma once

#include <string>

namespace tavlo {

class ChannelCommands;
class ChannelControl;
struct ClientParts;
class GameControl;
class GameLink;
class HelpCommands;
struct MenuState;
class SessionControl;

// How a front end draws a command of the menu or the tool bar.
struct MenuItemState {
    bool enabled = false;
    bool checked = false;
    std::string text;
};

// The commands of the main menu and the tool bar: whether each is enabled now, and what each
// does; with the preferences they change.
class MenuCommands {
public:
    MenuCommands(ClientParts& parts, SessionControl& session, ChannelControl& channel, GameControl& game,
                 ChannelCommands& commands, HelpCommands& help, const GameLink& link);

    MenuItemState state(int commandId) const;
    // A command that is disabled now, or unknown, does nothing.
    void run(int commandId);

    // The display font and the word-filter switch follow the preferences.
    void applyPreferences();
    // A right click on the message display: the font chooser, whose choice is stored in the
    // preferences and used for text shown from then on. Returns whether a font was chosen.
    bool chooseDisplayFont();

private:
    MenuState menuState() const;
    void runPreferences();
    void runAboutBox();
    void toggleSounds();
    void toggleSoundDepth();

    ClientParts& parts_;
    SessionControl& session_;
    ChannelControl& channel_;
    GameControl& game_;
    ChannelCommands& commands_;
    HelpCommands& help_;
    const GameLink& link_;
};

}  // namespace tavlo

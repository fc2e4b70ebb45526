#pragma once

#include <string>
#include <vector>

namespace tavlo {

class AboutBox;
class AddressDialog;
class ConnectionInfoDialog;
class CreateGameDialog;
class PreferencesDialog;

// The modal dialogs of the main context that a front end draws. Each runs until the user closes
// the dialog, forwarding the user's changes and button presses to the dialog's core.
class DialogRunner {
public:
    virtual ~DialogRunner() = default;
    // The dialog's answer (DialogAnswer).
    virtual int runConnectionInfoDialog(ConnectionInfoDialog& dialog) = 0;
    // DialogAnswer::Ok or Cancel; on Ok the caller takes the dialog's values into the record.
    virtual int runPreferencesDialog(PreferencesDialog& dialog) = 0;
    // Runs until dialog.closed(); false when the dialog could not be shown.
    virtual bool runAddressDialog(AddressDialog& dialog) = 0;
    // Shows the about box until the user closes it.
    virtual void runAboutBox(const AboutBox& box) = 0;
    // "Register now?" (RegisterNowText); true when the user chose to run the account program.
    virtual bool runRegisterNowDialog() = 0;
    // "Create a game": true when the user pressed OK and the dialog's request is complete.
    virtual bool runCreateGameDialog(CreateGameDialog& dialog) = 0;
    // The board game's join prompt: the number of players at this computer, 0 when cancelled.
    virtual int askJoinPlayers(int product) = 0;
    // The board game's site-players dialog for `players` further players: their names and
    // texts; false when it was not run.
    virtual bool runSitePlayers(int players, std::vector<std::string>& names, std::vector<std::string>& texts) = 0;
};

}  // namespace tavlo

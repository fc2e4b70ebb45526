#pragma once

namespace tavlo {

class AboutBox;
class AddressDialog;
class ConnectionInfoDialog;
class CreateGameDialog;
class LarkspurCreateDialog;
class LarkspurJoinDialog;
class LarkspurPlayerDialog;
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
    // The board game's dialogs: creating its channel and joining one (true on their OK button),
    // and the further players at this computer, asked one by one until dialog.closed() (false
    // when the user gave up).
    virtual bool runLarkspurCreateDialog(LarkspurCreateDialog& dialog) = 0;
    virtual bool runLarkspurJoinDialog(LarkspurJoinDialog& dialog) = 0;
    virtual bool runLarkspurPlayerDialog(LarkspurPlayerDialog& dialog) = 0;
};

}  // namespace tavlo

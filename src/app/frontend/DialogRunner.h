#pragma once

namespace tavlo {

class AboutBox;
class AddressDialog;
class ConnectionInfoDialog;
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
};

}  // namespace tavlo

#pragma once

namespace tavlo {

class ConnectionInfoDialog;

// The modal dialogs of the main context that a front end draws; each returns the dialog's
// answer (DialogAnswer) after forwarding the user's changes to the dialog's core.
class DialogRunner {
public:
    virtual ~DialogRunner() = default;
    virtual int runConnectionInfoDialog(ConnectionInfoDialog& dialog) = 0;
};

}  // namespace tavlo

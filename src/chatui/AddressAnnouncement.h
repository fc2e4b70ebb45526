#pragma once

#include "chatui/AddressDialog.h"
#include "chatui/ChannelView.h"
#include "chatui/ChatOutput.h"
#include "chatui/ChatSession.h"
#include "chatui/UserSelection.h"
#include "net/ErrorReporter.h"
#include "platform/Ui.h"

#include <string>

namespace tavlo {

// The front end's window for the address dialog: shows it modally, forwarding edits and button
// presses, until dialog.closed(). False when the window could not be shown.
class AddressDialogRunner {
public:
    virtual ~AddressDialogRunner() = default;
    virtual bool run(AddressDialog& dialog) = 0;
};

// What the announcement needs of the main window and its connection.
class AddressAnnouncementHost {
public:
    virtual ~AddressAnnouncementHost() = default;
    // The HOST command; false when the line could not be sent (already reported).
    virtual bool hostAddress(const std::string& nicknames, const std::string& address) = 0;
    virtual bool inGameChannel() const = 0;
    // Holds the processing of server lines; the release lets through those that arrived.
    virtual void holdServerLines() = 0;
    virtual void releaseServerLines() = 0;
};

// The "Send your &IP address" command: the selected users (at most five) are told the address
// at which they can reach this machine, entered or detected in the address dialog.
class AddressAnnouncement {
public:
    struct Services {
        ChannelView& view;
        ChatOutput& output;
        ChatSession& session;
        UserSelection& selection;
        AddressAnnouncementHost& host;
        AddressDialogRunner& runner;
        Ui& ui;
        ErrorReporter& errors;
    };

    AddressAnnouncement(Services services, AddressDetectors detectors);

    void announceAddress();

private:
    // The address the user confirmed in the dialog; false on Cancel or when it could not be shown.
    bool askAddress(std::string& address);
    bool selectionFits();
    void send(const std::string& address);
    void showError(int textId);

    Services services_;
    AddressDetectors detectors_;
};

}  // namespace tavlo

/*
 * Runs the command that tells the selected users this machine's address. It checks the selection,
 * then shows the address dialog modally until it gets a valid address or a cancel. It then sends
 * HOST through the host and echoes the line as the user's own. While the dialog runs, the
 * session's notifications are suspended and, in a game channel, server lines are held; both are
 * restored before anything is sent.
 */
#include "chatui/AddressAnnouncement.h"

#include "chatui/ErrorBox.h"
#include "chatui/OwnEcho.h"
#include "net/NicknameList.h"

#include <vector>

namespace tavlo {

namespace {

constexpr int kSelectionUnreadableTextId = 314;
constexpr int kNoneSelectedTextId = 319;
constexpr int kInvalidAddressTextId = 341;

}  // namespace

AddressAnnouncement::AddressAnnouncement(Services services, AddressDetectors detectors)
    : services_(services), detectors_(std::move(detectors))
{
}

void AddressAnnouncement::showError(int textId)
{
    showErrorBox(services_.ui, textId);
}

void AddressAnnouncement::announceAddress()
{
    services_.view.resume();
    if (!selectionFits())
        return;

    services_.session.suspendNotifications();
    // Whether lines were held is read once, so the release matches the hold even if the channel
    // changes while the dialog is open.
    const bool holdLines = services_.host.inGameChannel();
    if (holdLines)
        services_.host.holdServerLines();
    std::string address;
    const bool confirmed = askAddress(address);
    // Restored whether the dialog was confirmed or cancelled, so a cancel cannot leave
    // notifications off or lines held.
    services_.session.enableNotifications();
    if (holdLines)
        services_.host.releaseServerLines();

    if (confirmed)
        send(address);
}

bool AddressAnnouncement::selectionFits()
{
    const std::size_t selected = services_.selection.selectedCount();
    // An empty selection and one larger than NicknameList::kMaxRecipients each get their own error
    // box.
    if (selected == 0) {
        showError(kNoneSelectedTextId);
        return false;
    }
    if (selected <= NicknameList::kMaxRecipients)
        return true;
    showTooManySelected(services_.ui, services_.errors);
    return false;
}

bool AddressAnnouncement::askAddress(std::string& address)
{
    AddressDialog dialog(detectors_, [this](int textId) { showError(textId); });
    for (;;) {
        // A failed run, or any outcome but OK, ends the loop with no address. An invalid address
        // shows an error and reopens the dialog with its text kept, so the loop repeats until OK
        // with a valid address or a cancel.
        if (!services_.runner.run(dialog) || dialog.outcome() != AddressDialog::Outcome::Ok)
            return false;
        if (isValidAddress(dialog.address())) {
            address = dialog.address();
            return true;
        }
        showError(kInvalidAddressTextId);
        dialog.reopen();
    }
}

void AddressAnnouncement::send(const std::string& address)
{
    // The dialog kept the loop running: the selection is read as it is now.
    std::vector<std::string> names;
    // A selection that was emptied while the dialog was open is reported like an unreadable one.
    if (!services_.selection.selectedNames(names) || names.empty()) {
        showError(kSelectionUnreadableTextId);
        return;
    }
    if (!services_.host.hostAddress(targetList(names), address))
        return;
    std::string echo;
    // The echo goes to the chat output only when its text could be formatted.
    if (formatOwnAddress(address, echo))
        services_.output.appendMessage(ColourSlot::Own, echo, true);
    else
        services_.errors.stringResourcesMissing();
}

}  // namespace tavlo

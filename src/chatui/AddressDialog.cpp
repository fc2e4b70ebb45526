/*
 * Holds the state behind the address dialog's window. A detection marks the dialog busy and
 * notifies the view before and after it, so the buttons stay disabled while the loop keeps
 * running. OK, Cancel and reopen change the outcome that the runner waits on, and each change is
 * followed by a notification.
 */
#include "chatui/AddressDialog.h"

#include "platform/TextBounds.h"

namespace tavlo {

namespace {

constexpr int kDetectionFailedTextId = 342;

}  // namespace

AddressDialog::AddressDialog(AddressDetectors detectors, std::function<void(int textId)> showError)
    : detectors_(std::move(detectors)), showError_(std::move(showError))
{
}

void AddressDialog::notify()
{
    if (changed_)
        changed_();
}

void AddressDialog::detectInternetAddress() { detect(detectors_.publicAddress); }

void AddressDialog::detectLocalAddress() { detect(detectors_.localAddress); }

void AddressDialog::detect(const std::function<bool(std::string&)>& detector)
{
    // The detection keeps the loop running, so a second press can arrive while it waits.
    if (busy_ || closed())
        return;
    busy_ = true;
    notify();
    std::string detected;
    // An empty detector counts as a failed detection: the error is shown and the edit box is
    // emptied.
    if (detector && detector(detected)) {
        text_ = detected;
    } else {
        showError_(kDetectionFailedTextId);
        text_.clear();
    }
    busy_ = false;
    notify();
}

void AddressDialog::ok()
{
    if (busy_ || closed())
        return;
    // Only the length is bounded here; AddressAnnouncement checks the characters.
    address_ = boundedText(text_, kMaxAddressLength);
    close(Outcome::Ok);
}

void AddressDialog::cancel()
{
    if (busy_ || closed())
        return;
    close(Outcome::Cancel);
}

void AddressDialog::close(Outcome outcome)
{
    outcome_ = outcome;
    notify();
}

void AddressDialog::reopen()
{
    outcome_ = Outcome::Open;
    // Reopening clears the address taken by the refused OK but keeps the text.
    address_.clear();
    notify();
}

}  // namespace tavlo

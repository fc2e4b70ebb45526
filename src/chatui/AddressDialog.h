#pragma once

#include "chatui/AddressDetection.h"

#include <functional>
#include <string>

namespace tavlo {

// The texts of the dialog's window.
namespace AddressDialogText {
inline constexpr const char* Title = "Setting your IP address...";
inline constexpr const char* Prompt =
    "Please enter the IP address that you are connected to the Internet or Local Area Network (LAN) with:";
inline constexpr const char* InternetDetect = "&Internet Auto-Detect";
inline constexpr const char* LanDetect = "Internet / &LAN Auto-Detect";
inline constexpr const char* Ok = "&Ok";
inline constexpr const char* Cancel = "&Cancel";
}  // namespace AddressDialogText

// The address dialog without its window: the edit box, the two auto-detect buttons, OK and
// Cancel. While a detection runs the dialog is busy: the four buttons are disabled and every
// button press is ignored. The view draws text() and buttonsEnabled(), forwards edits and
// presses, and closes the window once closed() holds.
class AddressDialog {
public:
    enum class Outcome { Open, Ok, Cancel };

    // `showError` shows the text of a string id in an "Error" box.
    AddressDialog(AddressDetectors detectors, std::function<void(int textId)> showError);

    // Called after every change of the text, the busy state or the outcome.
    void setChangedCallback(std::function<void()> changed) { changed_ = std::move(changed); }

    const std::string& text() const { return text_; }
    // The view forwards every edit of the edit box.
    void setText(std::string text) { text_ = std::move(text); }

    bool busy() const { return busy_; }
    bool buttonsEnabled() const { return !busy_; }

    // "&Internet Auto-Detect": the address the detection server sees.
    void detectInternetAddress();
    // "Internet / &LAN Auto-Detect": the address of this machine's host name.
    void detectLocalAddress();
    // OK takes at most kMaxAddressLength bytes of the text as the address.
    void ok();
    void cancel();

    Outcome outcome() const { return outcome_; }
    bool closed() const { return outcome_ != Outcome::Open; }
    const std::string& address() const { return address_; }
    // Opens the dialog again after its address was refused, keeping the text for correction.
    void reopen();

private:
    void detect(const std::function<bool(std::string&)>& detector);
    void close(Outcome outcome);
    void notify();

    AddressDetectors detectors_;
    std::function<void(int)> showError_;
    std::function<void()> changed_;
    std::string text_;
    std::string address_;
    bool busy_ = false;
    Outcome outcome_ = Outcome::Open;
};

}  // namespace tavlo

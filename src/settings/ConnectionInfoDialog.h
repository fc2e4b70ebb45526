#pragma once

#include "platform/Ui.h"
#include "settings/HelpFile.h"
#include "settings/LoginIdentity.h"
#include "settings/NicknameStore.h"

#include <string>
#include <vector>

namespace tavlo {

class ConnectionInfoDialog;

// The dialog's window: shows the dialog's state modally, forwards the user's changes to it and
// ends with the result of ok() or cancel().
class ConnectionInfoView {
public:
    virtual ~ConnectionInfoView() = default;
    virtual int runModal(ConnectionInfoDialog& dialog) = 0;
};

// "Connection Information": the choice of the nickname to log in with, among the two stored
// slots and Guest, with the password and whether to remember it. The server section of the
// window stays hidden, so the identity's server and port are always used.
class ConnectionInfoDialog {
public:
    static constexpr std::size_t kNicknameLimit = LoginIdentity::kMaxNicknameLength;
    static constexpr std::size_t kPasswordLimit = 8;

    ConnectionInfoDialog(NicknameStore& store, Ui& ui, HelpOpener openHelp);

    // Runs the dialog until the user picks a valid nickname or cancels. On OK the identity takes
    // the chosen nickname and the encoded password; on Cancel it is left alone.
    bool chooseIdentity(ConnectionInfoView& view, LoginIdentity& identity);

    // Fills the dialog from the registry for a run that edits `identity`.
    void open(LoginIdentity& identity);

    const std::vector<std::string>& entries() const { return entries_; }
    int selection() const { return selection_; }
    const std::string& nicknameText() const { return nickname_; }
    const std::string& passwordText() const { return password_; }
    bool rememberChecked() const { return remember_; }
    bool rememberVisible() const { return selection_ != NicknameStore::kGuestSelection; }

    // A choice in the nickname box.
    void select(int index);
    // Typing; longer text is cut to the boxes' limits.
    void setNicknameText(const std::string& text);
    void setPasswordText(const std::string& text);
    void setRememberChecked(bool checked) { remember_ = checked; }

    // OK: stores the choice and fills the identity. Returns DialogAnswer::Ok.
    int ok();
    // Returns DialogAnswer::Cancel.
    int cancel() { return DialogAnswer::Cancel; }
    // Help on nicknames and passwords; returns whether help opened.
    bool help();

private:
    std::string placeholder(int slot) const;
    void showSelection();

    NicknameStore& store_;
    Ui& ui_;
    HelpOpener openHelp_;
    LoginIdentity* identity_ = nullptr;
    std::string placeholderFormat_;
    NicknameSlot slots_[NicknameStore::kSlotCount];
    std::vector<std::string> entries_;
    int selection_ = 0;
    std::string nickname_;
    std::string password_;
    bool remember_ = false;
};

}  // namespace tavlo

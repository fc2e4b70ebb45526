#pragma once

#include "app/frontend/DialogRunner.h"

#include <optional>
#include <string>

namespace tavlo {

class CliOutput;
class CliUi;

// The nickname and password given with --nick/--password or /login.
struct CliLogin {
    std::string nickname;
    std::string password;
};

// The modal dialogs in line mode: each prints its fields and takes answer lines of the form
// `FIELD VALUE` or a button word until a button closes it. Without an answer a dialog is
// cancelled, as a prompt is.
class CliDialogs : public DialogRunner {
public:
    CliDialogs(CliOutput& out, CliUi& ui) : out_(out), ui_(ui) {}

    // From now on the nickname dialog is filled with `login` and closed with OK.
    void setLogin(CliLogin login) { login_ = std::move(login); }

    int runConnectionInfoDialog(ConnectionInfoDialog& dialog) override;
    int runPreferencesDialog(PreferencesDialog& dialog) override;
    bool runAddressDialog(AddressDialog& dialog) override;
    void runAboutBox(const AboutBox& box) override;
    bool runRegisterNowDialog() override;
    bool runCreateGameDialog(CreateGameDialog& dialog) override;
    bool runLarkspurCreateDialog(LarkspurCreateDialog& dialog) override;
    bool runLarkspurJoinDialog(LarkspurJoinDialog& dialog) override;
    bool runLarkspurPlayerDialog(LarkspurPlayerDialog& dialog) override;

private:
    void showCreateGame(const CreateGameDialog& dialog);
    void showLarkspurCreate(const LarkspurCreateDialog& dialog);
    void showLarkspurPlayer(const LarkspurPlayerDialog& dialog);
    void showConnectionInfo(const ConnectionInfoDialog& dialog);
    void showPreferences(const PreferencesDialog& dialog);
    void showAddress(const AddressDialog& dialog);
    // The next answer of dialog `caption`, split into its first word (lower case) and the rest;
    // false when the dialog is to be cancelled.
    bool nextField(const std::string& caption, std::string& field, std::string& value);

    CliOutput& out_;
    CliUi& ui_;
    std::optional<CliLogin> login_;
};

}  // namespace tavlo

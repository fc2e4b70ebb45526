/*
 * Runs each modal dialog of the program as a text exchange. A run method prints the dialog's state
 * and its field words, then loops on nextField, which asks the shared CliUi for one answer line
 * and splits it into a lower-case field word and a value. Each field word calls the matching
 * dialog setter or button and the state is printed again, until a button word ends the loop or the
 * ask fails, which counts as cancel. Login details stored by setLogin let the
 * connection-information dialog fill itself and press OK without asking. Results follow each
 * method's own convention: the dialog's ok() or cancel() value, a DialogAnswer, or a bool.
 */
#include "cli/CliDialogs.h"

#include "cli/CliCommands.h"
#include "cli/CliOutput.h"
#include "cli/CliUi.h"
#include "app/menu/AboutBox.h"
#include "app/menu/RegisterNowText.h"
#include "chatui/AddressDialog.h"
#include "chatui/CreateGameDialog.h"
#include "lobby/larkspur/LarkspurCreateDialog.h"
#include "lobby/larkspur/LarkspurJoinDialog.h"
#include "lobby/larkspur/LarkspurPlayerDialog.h"
#include "lobby/larkspur/LarkspurText.h"
#include "settings/ConnectionInfoDialog.h"
#include "settings/PreferencesDialog.h"

namespace tavlo {
namespace {

constexpr const char* kConnectionInfoCaption = "Connection Information";
constexpr const char* kPreferencesCaption = "Preferences";

// An on/off answer; false when `value` is neither.
bool readSwitch(const std::string& value, bool& on)
{
    if (value != "on" && value != "off")
        return false;
    on = value == "on";
    return true;
}

std::string onOff(bool on) { return on ? "on" : "off"; }

}  // namespace

// Splits at the first space only, so "nick Blue Fox" gives field nick and value "Blue Fox", "ok"
// gives ok with an empty value, and an answer starting with a space gives an empty field. A failed
// askLine returns false and leaves both outputs untouched.
bool CliDialogs::nextField(const std::string& caption, std::string& field, std::string& value)
{
    std::string answer;
    if (!ui_.askLine("dialog", caption, answer))
        return false;
    const std::size_t space = answer.find(' ');
    field = lowerCase(answer.substr(0, space));
    value = space == std::string::npos ? std::string() : answer.substr(space + 1);
    return true;
}

void CliDialogs::showConnectionInfo(const ConnectionInfoDialog& dialog)
{
    // Lists the nickname choices as INDEX=NAME pairs, the index being what the select field takes;
    // the password is reported only as empty or set, and the remember switch appears only while
    // the dialog shows it.
    std::string entries;
    for (std::size_t i = 0; i < dialog.entries().size(); ++i)
        entries += " " + std::to_string(i) + "=" + dialog.entries()[i];
    out_.line(std::string("dialog ") + kConnectionInfoCaption + ": nicknames" + entries + "; selected " +
              std::to_string(dialog.selection()) + "; nick " + dialog.nicknameText() + "; password " +
              (dialog.passwordText().empty() ? "empty" : "set") +
              (dialog.rememberVisible() ? "; remember " + onOff(dialog.rememberChecked()) : std::string()));
}

int CliDialogs::runConnectionInfoDialog(ConnectionInfoDialog& dialog)
{
    // With login details from setLogin, the dialog is filled and confirmed without reading any
    // line, each time it opens.
    if (login_) {
        dialog.setNicknameText(login_->nickname);
        dialog.setPasswordText(login_->password);
        out_.line(std::string("dialog ") + kConnectionInfoCaption + ": login " + login_->nickname);
        return dialog.ok();
    }
    showConnectionInfo(dialog);
    out_.line("fields: select N, nick NAME, password TEXT, remember on|off, help, ok, cancel");
    for (;;) {
        std::string field, value;
        if (!nextField(kConnectionInfoCaption, field, value))
            return dialog.cancel();
        if (field == "ok")
            return dialog.ok();
        if (field == "cancel")
            return dialog.cancel();
        // Only one or two digits are accepted, so std::stoi cannot fail here; "select 7" selects
        // entry 7, while "select 123" or "select x" falls through to the no-field line.
        if (field == "select" && !value.empty() && value.find_first_not_of("0123456789") == std::string::npos &&
            value.size() < 3)
            dialog.select(std::stoi(value));
        else if (field == "nick")
            dialog.setNicknameText(value);
        else if (field == "password")
            dialog.setPasswordText(value);
        else if (field == "remember" && (value == "on" || value == "off"))
            dialog.setRememberChecked(value == "on");
        else if (field == "help")
            out_.line(dialog.help() ? "help opened" : "help not available");
        else
            out_.line(std::string("dialog ") + kConnectionInfoCaption + ": no field " + field);
        // The state is printed after every field, an unknown one included.
        showConnectionInfo(dialog);
    }
}

}  // namespace tavlo

namespace tavlo {

void CliDialogs::showPreferences(const PreferencesDialog& dialog)
{
    const FontChoice& font = dialog.workingFont();
    out_.line(std::string("dialog ") + kPreferencesCaption + ": filter " + onOff(dialog.filterChecked()) +
              "; sounds " + onOff(dialog.soundsChecked()) + "; sixteen " + onOff(dialog.sixteenBitChecked()) +
              "; font " + font.faceName + " " + std::to_string(font.pointSize));
}

int CliDialogs::runPreferencesDialog(PreferencesDialog& dialog)
{
    showPreferences(dialog);
    out_.line("fields: filter on|off, sounds on|off, sixteen on|off, font, help, ok, cancel");
    for (;;) {
        std::string field, value;
        // Ok and Cancel are returned directly as DialogAnswer values, without calling any dialog
        // button; the toggles change only the dialog's checked values.
        if (!nextField(kPreferencesCaption, field, value))
            return DialogAnswer::Cancel;
        if (field == "ok")
            return DialogAnswer::Ok;
        if (field == "cancel")
            return DialogAnswer::Cancel;
        bool on = false;
        // Each toggle needs a readSwitch word, so "sounds maybe" is reported as no field sounds.
        if (field == "filter" && readSwitch(value, on))
            dialog.setFilterChecked(on);
        else if (field == "sounds" && readSwitch(value, on))
            dialog.setSoundsChecked(on);
        else if (field == "sixteen" && readSwitch(value, on))
            dialog.setSixteenBitChecked(on);
        else if (field == "font")
            dialog.chooseFont();
        else if (field == "help")
            out_.line(dialog.help() ? "help opened" : "help not available");
        else
            out_.line(std::string("dialog ") + kPreferencesCaption + ": no field " + field);
        showPreferences(dialog);
    }
}

void CliDialogs::showAddress(const AddressDialog& dialog)
{
    out_.line(std::string("dialog ") + AddressDialogText::Title + ": address " +
              (dialog.text().empty() ? std::string("empty") : dialog.text()));
}

bool CliDialogs::runAddressDialog(AddressDialog& dialog)
{
    out_.line(std::string("dialog ") + AddressDialogText::Title + ": " + AddressDialogText::Prompt);
    showAddress(dialog);
    out_.line("fields: address TEXT, internet, lan, ok, cancel; a bare address is typed and OK pressed");
    // The loop ends only when the dialog reports itself closed, so an ok() that leaves it open
    // leads to another question.
    while (!dialog.closed()) {
        std::string field, value;
        if (!nextField(AddressDialogText::Title, field, value)) {
            dialog.cancel();
            break;
        }
        if (field == "ok") {
            dialog.ok();
        } else if (field == "cancel") {
            dialog.cancel();
        } else if (field == "address") {
            dialog.setText(value);
        } else if (field == "internet") {
            dialog.detectInternetAddress();
        } else if (field == "lan") {
            dialog.detectLocalAddress();
        } else if (value.empty() && !field.empty() && field.find_first_not_of("0123456789.") == std::string::npos) {
            dialog.setText(field);
            dialog.ok();
        } else {
            out_.line(std::string("dialog ") + AddressDialogText::Title + ": no field " + field);
        }
        if (!dialog.closed())
            showAddress(dialog);
    }
    // Always true; the outcome stays in the dialog's own state.
    return true;
}

}  // namespace tavlo

namespace tavlo {

void CliDialogs::runAboutBox(const AboutBox& box)
{
    out_.line("about: " + box.title());
    for (const std::string* line : {&box.versionLine(), &box.copyrightLine(), &box.specialBuildLine()})
        out_.line("about: " + *line);
    for (const std::string& credit : box.credits())
        out_.line("about: " + credit);
    // Its one button closes it; any answer (or none) does.
    std::string answer;
    ui_.askLine("dialog", "About", answer);
}

}  // namespace tavlo

namespace tavlo {

bool CliDialogs::runRegisterNowDialog()
{
    const std::string caption = RegisterNowText::caption();
    out_.line("dialog " + caption + ": " + RegisterNowText::message());
    out_.line(std::string("fields: run (") + RegisterNowText::RunApplet + "), continue (" +
              RegisterNowText::ContinueLoading + ")");
    for (;;) {
        std::string field, value;
        // Closing the dialog, like an empty answer, goes on loading.
        if (!nextField(caption, field, value) || field.empty() || field == "continue")
            return false;
        if (field == "run")
            return true;
        // Any other word repeats the hint and asks again; true means run was chosen, false that
        // loading goes on.
        out_.line("dialog " + caption + ": answer run or continue");
    }
}

}  // namespace tavlo

namespace tavlo {

void CliDialogs::showCreateGame(const CreateGameDialog& dialog)
{
    out_.line("dialog " + dialog.title() + ": name " + dialog.channelName() + ", description " + dialog.description() +
              ", min " + dialog.minText() + ", max " + dialog.maxText());
}

bool CliDialogs::runCreateGameDialog(CreateGameDialog& dialog)
{
    showCreateGame(dialog);
    out_.line("fields: name TEXT, description TEXT, min N, max N, ok, cancel");
    for (;;) {
        std::string field, value;
        // Cancel and a failed ask both return false without calling a dialog button.
        if (!nextField(dialog.title(), field, value) || field == "cancel")
            return false;
        if (field == "ok") {
            // ok() decides whether the entered values are accepted; when it returns false the
            // dialog stays open and its state is printed again.
            if (dialog.ok())
                return true;
        } else if (field == "name") {
            // Name, description, min and max are passed on as raw text, unchecked by this loop.
            dialog.setChannelName(value);
        } else if (field == "description") {
            dialog.setDescription(value);
        } else if (field == "min") {
            dialog.setMinText(value);
        } else if (field == "max") {
            dialog.setMaxText(value);
        } else {
            out_.line("dialog " + dialog.title() + ": no field " + field);
        }
        showCreateGame(dialog);
    }
}

}  // namespace tavlo

namespace tavlo {
namespace {

// Accepts one to nine decimal digits, so the value is at most 999999999 and fits a 32-bit int in
// std::stoi; signs, spaces and empty text are rejected and `number` is left unchanged.
bool numberOf(const std::string& text, int& number)
{
    if (text.empty() || text.size() > 9 || text.find_first_not_of("0123456789") != std::string::npos)
        return false;
    number = std::stoi(text);
    return true;
}

}  // namespace

void CliDialogs::showLarkspurCreate(const LarkspurCreateDialog& dialog)
{
    out_.line(std::string("dialog ") + LarkspurDialogText::CreateTitle + ": name " + dialog.channelName() + ", max " +
              std::to_string(dialog.maxPlayers()) + ", site " + std::to_string(dialog.sitePlayers()) + ", tournament " +
              (dialog.tournament() ? "on" : "off") + ", topic " + dialog.topic());
}

bool CliDialogs::runLarkspurCreateDialog(LarkspurCreateDialog& dialog)
{
    showLarkspurCreate(dialog);
    out_.line("fields: max N, site N, tournament on|off, topic TEXT, create, cancel");
    for (;;) {
        std::string field, value;
        int number = 0;
        if (!nextField(LarkspurDialogText::CreateTitle, field, value) || field == "cancel")
            return false;
        // create returns true with the fields as they stand; no dialog method is called to confirm
        // them.
        if (field == "create")
            return true;
        // max and site take only numberOf values, so "max -1" or "max 1234567890" print no field
        // max.
        if (field == "max" && numberOf(value, number))
            dialog.setMaxPlayers(number);
        else if (field == "site" && numberOf(value, number))
            dialog.setSitePlayers(number);
        else if (field == "tournament" && (value == "on" || value == "off"))
            dialog.setTournament(value == "on");
        else if (field == "topic")
            dialog.setTopic(value);
        else
            out_.line(std::string("dialog ") + LarkspurDialogText::CreateTitle + ": no field " + field);
        showLarkspurCreate(dialog);
    }
}

bool CliDialogs::runLarkspurJoinDialog(LarkspurJoinDialog& dialog)
{
    out_.line(std::string("dialog ") + LarkspurDialogText::JoinTitle + ": players " + std::to_string(dialog.players()));
    out_.line("fields: players N, ok, cancel");
    for (;;) {
        std::string field, value;
        int number = 0;
        // As in the create dialog, cancel or a failed ask gives false and ok gives true; only the
        // players field changes anything.
        if (!nextField(LarkspurDialogText::JoinTitle, field, value) || field == "cancel")
            return false;
        if (field == "ok")
            return true;
        if (field == "players" && numberOf(value, number))
            dialog.setPlayers(number);
        else
            out_.line(std::string("dialog ") + LarkspurDialogText::JoinTitle + ": no field " + field);
        // The player count is printed again after every answer, whether or not it changed.
        out_.line(std::string("dialog ") + LarkspurDialogText::JoinTitle + ": players " +
                  std::to_string(dialog.players()));
    }
}

void CliDialogs::showLarkspurPlayer(const LarkspurPlayerDialog& dialog)
{
    const bool computer = dialog.type() == LarkspurPlayerDialog::PlayerType::Computer;
    // current() is shown one-based, so index 0 of 4 prints player 1 of 4.
    out_.line(std::string("dialog ") + LarkspurDialogText::PlayerTitle + ": player " +
              std::to_string(dialog.current() + 1) + " of " + std::to_string(dialog.count()) + ", name " +
              dialog.name() + ", " + (computer ? "computer" : "human") + ", ai " + dialog.aiPath());
}

bool CliDialogs::runLarkspurPlayerDialog(LarkspurPlayerDialog& dialog)
{
    showLarkspurPlayer(dialog);
    out_.line("fields: name TEXT, human, computer, ai (choose the AI file), next, cancel");
    // A field such as next that leaves the dialog closed ends the loop with true; only cancel or a
    // failed ask returns false.
    while (!dialog.closed()) {
        std::string field, value;
        if (!nextField(LarkspurDialogText::PlayerTitle, field, value) || field == "cancel")
            return false;
        if (field == "name")
            dialog.setName(value);
        else if (field == "human")
            dialog.setType(LarkspurPlayerDialog::PlayerType::Human);
        else if (field == "computer")
            dialog.setType(LarkspurPlayerDialog::PlayerType::Computer);
        else if (field == "ai")
            dialog.getAi();
        else if (field == "next")
            dialog.pressNext();
        else
            out_.line(std::string("dialog ") + LarkspurDialogText::PlayerTitle + ": no field " + field);
        if (!dialog.closed())
            showLarkspurPlayer(dialog);
    }
    return true;
}

}  // namespace tavlo

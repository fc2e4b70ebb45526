#pragma once

#include <QDialog>

#include <string>

class QPushButton;

namespace tavlo {

// "Register now?": offered at start-up when no nickname is stored. Answers DialogAnswer::Yes
// for running the account program and DialogAnswer::No for going on loading; closing the window
// goes on loading too.
class RegisterNowDialog : public QDialog {
public:
    RegisterNowDialog(const std::string& caption, const std::string& text, QWidget* parent = nullptr);

    int run();

    QPushButton* registerButton() const { return register_; }
    QPushButton* continueButton() const { return continue_; }

private:
    QPushButton* register_;
    QPushButton* continue_;
    int answer_;
};

}  // namespace tavlo

#pragma once

#include "AccountWindow.h"

#include <QDialog>

#include <string>

class QLabel;
class QLineEdit;
class QPushButton;

namespace tavlo::account {

// The account window: nickname, password, password again, and an error line for refusals.
// "Create account" hands the answers to the try; the dialog closes accepted once a try succeeds.
class AccountDialog : public QDialog {
public:
    explicit AccountDialog(AccountTry attempt, QWidget* parent = nullptr);

    WindowAnswers answers() const;
    // What the successful try said.
    const std::string& createdMessage() const { return createdMessage_; }

    QLineEdit* nicknameEdit() const { return nickname_; }
    QLineEdit* passwordEdit() const { return password_; }
    QLineEdit* againEdit() const { return again_; }
    QPushButton* createButton() const { return create_; }
    QPushButton* cancelButton() const { return cancel_; }
    QLabel* errorLabel() const { return error_; }

private:
    void tryAnswers();

    AccountTry attempt_;
    QLineEdit* nickname_;
    QLineEdit* password_;
    QLineEdit* again_;
    QPushButton* create_;
    QPushButton* cancel_;
    QLabel* error_;
    std::string createdMessage_;
};

}  // namespace tavlo::account

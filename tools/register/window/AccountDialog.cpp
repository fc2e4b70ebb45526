/*
 * Builds the account dialog and runs each press of Create account through the try it was given. A
 * refusal fills the error line and leaves the dialog open with the answers kept. A success stores
 * the message for createdMessage and closes the dialog as accepted.
 */
#include "window/AccountDialog.h"

#include "AnswerInput.h"
#include "Messages.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace tavlo::account {
namespace {

// "Nickname: " becomes "Nickname:" for a form label.
QString labelOf(const char* prompt) { return QString::fromUtf8(prompt).trimmed(); }

QLineEdit* passwordField()
{
    auto* edit = new QLineEdit;
    edit->setEchoMode(QLineEdit::Password);
    return edit;
}

// Field text is handed on as UTF-8 bytes.
std::string textOf(const QLineEdit* edit) { return edit->text().toUtf8().toStdString(); }

}  // namespace

AccountDialog::AccountDialog(AccountTry attempt, QWidget* parent)
    : QDialog(parent),
      attempt_(std::move(attempt)),
      nickname_(new QLineEdit),
      password_(passwordField()),
      again_(passwordField()),
      create_(new QPushButton(QString::fromUtf8(kCreateButton))),
      cancel_(new QPushButton(QString::fromUtf8(kCancelButton))),
      error_(new QLabel)
{
    setWindowTitle(QString::fromUtf8(kWindowTitle));
    // The field lengths match the cap that answers read from standard input are cut to.
    for (QLineEdit* edit : {nickname_, password_, again_})
        edit->setMaxLength(static_cast<int>(kMaxAnswerLength));
    error_->setWordWrap(true);
    error_->setStyleSheet(QStringLiteral("color: #b00020"));
    // Hidden until the first refusal, so the empty line takes no room.
    error_->hide();

    // As the default button, Create account is pressed by Enter in any field.
    create_->setDefault(true);
    connect(create_, &QPushButton::clicked, this, [this] { tryAnswers(); });
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);

    auto* fields = new QFormLayout;
    fields->addRow(labelOf(kNicknamePrompt), nickname_);
    fields->addRow(labelOf(kPasswordPrompt), password_);
    fields->addRow(labelOf(kPasswordAgainPrompt), again_);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(create_);
    buttons->addWidget(cancel_);
    // Installing the layout on this dialog reparents every widget added to it, so the dialog
    // deletes them along with itself.
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addWidget(error_);
    layout->addLayout(buttons);
}

WindowAnswers AccountDialog::answers() const
{
    return {textOf(nickname_), textOf(password_), textOf(again_)};
}

void AccountDialog::tryAnswers()
{
    // The try waits for the chat server; a second press meanwhile must not start another.
    create_->setEnabled(false);
    // The try runs synchronously, so the dialog waits here until the server's answer has been
    // judged.
    const Outcome outcome = attempt_(answers());
    create_->setEnabled(true);
    if (outcome.passed()) {
        createdMessage_ = outcome.message;
        accept();
        return;
    }
    error_->setText(QString::fromUtf8(outcome.message));
    error_->show();
}

}  // namespace tavlo::account

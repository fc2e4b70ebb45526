/*
 * Wraps an AddressDialog in a Qt window. The dialog holds the address text, the button state and
 * the outcome. Typing and button presses are passed on to the dialog. The dialog's changed
 * callback calls refresh, which copies the text and button state back and ends the modal loop once
 * the dialog reports it is closed. Every signal handler dereferences dialog_, so it is usable only
 * between showDialog and the end of run.
 */
#include "gui/dialogs/AddressDialogView.h"

#include "gui/display/ByteText.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace tavlo {

AddressDialogView::AddressDialogView(QWidget* parent)
    : QDialog(parent),
      address_(new QLineEdit),
      internet_(new QPushButton(QString::fromUtf8(AddressDialogText::InternetDetect))),
      lan_(new QPushButton(QString::fromUtf8(AddressDialogText::LanDetect))),
      ok_(new QPushButton(QString::fromUtf8(AddressDialogText::Ok))),
      cancel_(new QPushButton(QString::fromUtf8(AddressDialogText::Cancel)))
{
    setWindowTitle(QString::fromUtf8(AddressDialogText::Title));
    auto* prompt = new QLabel(QString::fromUtf8(AddressDialogText::Prompt));
    prompt->setWordWrap(true);
    address_->setMaxLength(static_cast<int>(kMaxAddressLength));
    ok_->setDefault(true);

    // textEdited fires only for the user's typing, not for setText in refresh, so writing the
    // dialog's text back never re-enters setText on the dialog.
    connect(address_, &QLineEdit::textEdited, this, [this](const QString& text) { dialog_->setText(toByteText(text)); });
    connect(internet_, &QPushButton::clicked, this, [this] { dialog_->detectInternetAddress(); });
    connect(lan_, &QPushButton::clicked, this, [this] { dialog_->detectLocalAddress(); });
    connect(ok_, &QPushButton::clicked, this, [this] { dialog_->ok(); });
    connect(cancel_, &QPushButton::clicked, this, [this] { dialog_->cancel(); });

    auto* layout = new QGridLayout(this);
    layout->addWidget(prompt, 0, 0, 1, 2);
    layout->addWidget(address_, 1, 0, 1, 2);
    layout->addWidget(internet_, 2, 0);
    layout->addWidget(lan_, 2, 1);
    layout->addWidget(ok_, 3, 0);
    layout->addWidget(cancel_, 3, 1);
}

void AddressDialogView::showDialog(AddressDialog& dialog)
{
    dialog_ = &dialog;
    // The callback captures this; run removes it again before returning, so the dialog stops
    // calling into this view.
    dialog.setChangedCallback([this] { refresh(); });
    refresh();
    address_->setFocus();
}

bool AddressDialogView::run(AddressDialog& dialog)
{
    showDialog(dialog);
    // A dialog that is already closed skips exec. Before exec the window is not visible, so
    // refresh cannot have called done, and exec would otherwise wait.
    if (!dialog.closed())
        exec();
    dialog.setChangedCallback({});
    dialog_ = nullptr;
    // The result is true whatever the outcome; the outcome itself stays in the dialog.
    return true;
}

void AddressDialogView::refresh()
{
    const QString text = fromByteText(dialog_->text());
    // Comparing first keeps setText from moving the cursor to the end when the dialog hands back
    // the text just typed.
    if (address_->text() != text)
        address_->setText(text);
    for (QPushButton* button : {internet_, lan_, ok_, cancel_})
        button->setEnabled(dialog_->buttonsEnabled());
    // done runs only while the modal loop shows the window; a dialog closed before that is handled
    // by run.
    if (dialog_->closed() && isVisible())
        done(dialog_->outcome() == AddressDialog::Outcome::Ok ? Accepted : Rejected);
}

void AddressDialogView::reject()
{
    // Escape and the title bar's close button are the Cancel button.
    if (dialog_)
        dialog_->cancel();
    else
        QDialog::reject();
}

}  // namespace tavlo

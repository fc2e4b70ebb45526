#pragma once

#include "chatui/AddressAnnouncement.h"

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace tavlo {

// "Setting your IP address...": the address box and the four buttons, all handed to the
// dialog. While a detection runs the buttons are disabled; the window closes once the dialog
// has an outcome, never by itself (closing the window is the Cancel button).
class AddressDialogView : public QDialog, public AddressDialogRunner {
public:
    explicit AddressDialogView(QWidget* parent = nullptr);

    bool run(AddressDialog& dialog) override;
    // Shows `dialog` without running it (what run shows first).
    void showDialog(AddressDialog& dialog);

    void reject() override;

    QLineEdit* addressBox() const { return address_; }
    QPushButton* internetButton() const { return internet_; }
    QPushButton* lanButton() const { return lan_; }
    QPushButton* okButton() const { return ok_; }
    QPushButton* cancelButton() const { return cancel_; }

private:
    void refresh();

    AddressDialog* dialog_ = nullptr;
    QLineEdit* address_;
    QPushButton* internet_;
    QPushButton* lan_;
    QPushButton* ok_;
    QPushButton* cancel_;
};

}  // namespace tavlo

/*
 * Shows the account dialog in its own Qt application and reports how it ended, with a message box
 * for a successful registration.
 */
#include "AccountWindow.h"

#include "Messages.h"
#include "window/AccountDialog.h"

#include <QApplication>
#include <QMessageBox>

namespace tavlo::account {

WindowEnd registerInWindow(const AccountTry& attempt)
{
    // QApplication keeps a reference to argc, so argc and argv must live as long as the
    // application does.
    int argc = 1;
    char name[] = "register";
    char* argv[] = {name, nullptr};
    QApplication application(argc, argv);
    AccountDialog dialog(attempt);
    if (dialog.exec() != QDialog::Accepted)
        return WindowEnd::Cancelled;
    QMessageBox::information(nullptr, QString::fromUtf8(kWindowTitle), QString::fromUtf8(dialog.createdMessage()));
    return WindowEnd::Created;
}

}  // namespace tavlo::account

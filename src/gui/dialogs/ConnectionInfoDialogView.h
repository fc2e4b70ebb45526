#pragma once

#include "settings/ConnectionInfoDialog.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QDialogButtonBox;
class QLabel;
class QLineEdit;

namespace tavlo {

// The "Connection Information" window: the map picture on the left, the nickname, password and
// remember box on the right. Each run shows the state the dialog was opened with and forwards
// every choice and keystroke to it; OK and Cancel end the run with the dialog's answer. The
// server section exists but stays hidden and disabled, so the identity's server is used.
class ConnectionInfoDialogView : public QDialog, public ConnectionInfoView {
public:
    explicit ConnectionInfoDialogView(QWidget* parent = nullptr);

    int runModal(ConnectionInfoDialog& dialog) override;

    // Shows `dialog` without running it (what runModal shows first).
    void showDialog(ConnectionInfoDialog& dialog);

    void accept() override;
    void reject() override;

    QComboBox* nicknameBox() const { return nickname_; }
    QLineEdit* passwordBox() const { return password_; }
    QCheckBox* rememberBox() const { return remember_; }
    const QLabel* rememberLabel() const { return rememberLabel_; }
    const QWidget* serverSection() const { return serverSection_; }
    QDialogButtonBox* buttons() const { return buttons_; }

private:
    void refresh();
    QWidget* makeServerSection();

    ConnectionInfoDialog* dialog_ = nullptr;
    int answer_ = DialogAnswer::Cancel;
    QComboBox* nickname_;
    QLineEdit* password_;
    QCheckBox* remember_;
    QLabel* rememberLabel_;
    QDialogButtonBox* buttons_;
    QWidget* serverSection_;
};

}  // namespace tavlo

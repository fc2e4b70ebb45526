#pragma once

#include <QDialog>

class QPushButton;
class QSpinBox;

namespace tavlo {

class LarkspurJoinDialog;

// "Join Larkspur game channel": how many players sit at this computer, handed to the dialog as
// it changes.
class LarkspurJoinDialogView : public QDialog {
    Q_OBJECT

public:
    explicit LarkspurJoinDialogView(LarkspurJoinDialog& dialog, QWidget* parent = nullptr);

    // True when the user pressed Join!.
    bool run();

    QSpinBox* playersBox() const { return players_; }
    QPushButton* joinButton() const { return join_; }
    QPushButton* cancelButton() const { return cancel_; }

private:
    LarkspurJoinDialog& dialog_;
    QSpinBox* players_;
    QPushButton* join_;
    QPushButton* cancel_;
};

}  // namespace tavlo

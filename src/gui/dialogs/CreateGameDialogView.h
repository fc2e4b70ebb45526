#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace tavlo {

class CreateGameDialog;

// "Create a game": the channel name, the description and the player limits, each edit handed
// to the dialog as it is typed. OK asks the dialog; a refusal (already shown by the dialog)
// leaves the window open with the dialog's restored number in its field.
class CreateGameDialogView : public QDialog {
    Q_OBJECT

public:
    explicit CreateGameDialogView(CreateGameDialog& dialog, QWidget* parent = nullptr);

    // True when the user pressed OK and the dialog accepted it.
    bool run();

    QLineEdit* channelNameBox() const { return channelName_; }
    QLineEdit* descriptionBox() const { return description_; }
    QLineEdit* minBox() const { return min_; }
    QLineEdit* maxBox() const { return max_; }
    QPushButton* okButton() const { return ok_; }
    QPushButton* cancelButton() const { return cancel_; }

private:
    void pressOk();
    void refresh();

    CreateGameDialog& dialog_;
    QLineEdit* channelName_;
    QLineEdit* description_;
    QLineEdit* min_;
    QLineEdit* max_;
    QPushButton* ok_;
    QPushButton* cancel_;
};

}  // namespace tavlo

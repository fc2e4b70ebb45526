#pragma once

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace tavlo {

class LarkspurPlayerDialog;

// "Set Larkspur player info": one further player after the other, each with a name and a type,
// and for a computer player its AI file. The window stays open until the dialog has taken the
// last player: a refused name keeps it on that player, Next moves it on.
class LarkspurPlayerDialogView : public QDialog {
    Q_OBJECT

public:
    explicit LarkspurPlayerDialogView(LarkspurPlayerDialog& dialog, QWidget* parent = nullptr);

    // True when every player was taken; false when the user cancelled.
    bool run();

    QLineEdit* nameBox() const { return name_; }
    QComboBox* typeList() const { return type_; }
    QPushButton* getAiButton() const { return getAi_; }
    QLineEdit* aiPathField() const { return aiPath_; }
    QPushButton* nextButton() const { return next_; }
    QPushButton* cancelButton() const { return cancel_; }

private:
    void pressNext();
    void refresh();

    LarkspurPlayerDialog& dialog_;
    QLineEdit* name_;
    QComboBox* type_;
    QPushButton* getAi_;
    QLineEdit* aiPath_;
    QPushButton* next_;
    QPushButton* cancel_;
};

}  // namespace tavlo

#pragma once

#include <QDialog>

class QCheckBox;
class QDialogButtonBox;
class QLabel;
class QPushButton;

namespace tavlo {

class PreferencesDialog;

// The "Preferences" window. It shows the dialog's check boxes and working font and hands every
// change to it. It only answers OK or Cancel: the caller has the dialog take its values into
// the record on OK.
class PreferencesDialogView : public QDialog {
public:
    explicit PreferencesDialogView(PreferencesDialog& dialog, QWidget* parent = nullptr);

    // DialogAnswer::Ok or DialogAnswer::Cancel.
    int run();

    QCheckBox* sixteenBitBox() const { return sixteenBit_; }
    QCheckBox* soundsBox() const { return sounds_; }
    QCheckBox* filterBox() const { return filter_; }
    QPushButton* fontButton() const { return fontButton_; }
    const QLabel* fontLabel() const { return fontLabel_; }
    QDialogButtonBox* buttons() const { return buttons_; }

private:
    void chooseFont();
    void showFont();

    PreferencesDialog& dialog_;
    QCheckBox* sixteenBit_;
    QCheckBox* sounds_;
    QCheckBox* filter_;
    QPushButton* fontButton_;
    QLabel* fontLabel_;
    QDialogButtonBox* buttons_;
};

}  // namespace tavlo

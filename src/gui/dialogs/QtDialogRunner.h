#pragma once

#include "app/frontend/DialogRunner.h"

#include <QPointer>
#include <QWidget>

namespace tavlo {

// The main context's modal dialogs drawn with Qt, owned by the main window once it is set.
class QtDialogRunner : public DialogRunner {
public:
    void setMainWindow(QWidget* window) { mainWindow_ = window; }

    int runConnectionInfoDialog(ConnectionInfoDialog& dialog) override;
    int runPreferencesDialog(PreferencesDialog& dialog) override;
    bool runAddressDialog(AddressDialog& dialog) override;
    void runAboutBox(const AboutBox& box) override;
    bool runRegisterNowDialog() override;
    bool runCreateGameDialog(CreateGameDialog& dialog) override;
    bool runLarkspurCreateDialog(LarkspurCreateDialog& dialog) override;
    bool runLarkspurJoinDialog(LarkspurJoinDialog& dialog) override;
    bool runLarkspurPlayerDialog(LarkspurPlayerDialog& dialog) override;

private:
    QPointer<QWidget> mainWindow_;
};

}  // namespace tavlo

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
    // The board game's dialogs come with its lobby: until then one player joins and no
    // further players are asked for.
    int askJoinPlayers(int) override { return 1; }
    bool runSitePlayers(int, std::vector<std::string>&, std::vector<std::string>&) override { return false; }

private:
    QPointer<QWidget> mainWindow_;
};

}  // namespace tavlo

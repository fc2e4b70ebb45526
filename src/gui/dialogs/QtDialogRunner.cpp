#include "gui/dialogs/QtDialogRunner.h"

#include "app/menu/RegisterNowText.h"
#include "gui/dialogs/AboutBoxView.h"
#include "gui/dialogs/AddressDialogView.h"
#include "gui/dialogs/ConnectionInfoDialogView.h"
#include "gui/dialogs/CreateGameDialogView.h"
#include "gui/dialogs/PreferencesDialogView.h"
#include "gui/dialogs/RegisterNowDialog.h"
#include "platform/Ui.h"

namespace tavlo {

int QtDialogRunner::runConnectionInfoDialog(ConnectionInfoDialog& dialog)
{
    ConnectionInfoDialogView view(mainWindow_);
    return view.runModal(dialog);
}

int QtDialogRunner::runPreferencesDialog(PreferencesDialog& dialog)
{
    PreferencesDialogView view(dialog, mainWindow_);
    return view.run();
}

bool QtDialogRunner::runAddressDialog(AddressDialog& dialog)
{
    AddressDialogView view(mainWindow_);
    return view.run(dialog);
}

void QtDialogRunner::runAboutBox(const AboutBox& box)
{
    AboutBoxView view(box, mainWindow_);
    view.exec();
}

bool QtDialogRunner::runRegisterNowDialog()
{
    RegisterNowDialog view(RegisterNowText::caption(), RegisterNowText::message(), mainWindow_);
    return view.run() == DialogAnswer::Yes;
}

bool QtDialogRunner::runCreateGameDialog(CreateGameDialog& dialog)
{
    CreateGameDialogView view(dialog, mainWindow_);
    return view.run();
}

// The board game's dialog windows come with its views.
bool QtDialogRunner::runLarkspurCreateDialog(LarkspurCreateDialog&) { return false; }
bool QtDialogRunner::runLarkspurJoinDialog(LarkspurJoinDialog&) { return false; }
bool QtDialogRunner::runLarkspurPlayerDialog(LarkspurPlayerDialog&) { return false; }

}  // namespace tavlo

/*
 * Runs each modal dialog by building its Qt view on the stack with the main window as parent,
 * blocking in the view's run() or exec(), and handing back the answer. The view is destroyed when
 * the method returns, while the dialog object passed in keeps whatever the view wrote into it.
 * mainWindow_ is a QPointer, so before setMainWindow() or after that window is destroyed the views
 * open without a parent.
 */
#include "gui/dialogs/QtDialogRunner.h"

#include "app/menu/RegisterNowText.h"
#include "gui/dialogs/AboutBoxView.h"
#include "gui/dialogs/AddressDialogView.h"
#include "gui/dialogs/ConnectionInfoDialogView.h"
#include "gui/dialogs/CreateGameDialogView.h"
#include "gui/dialogs/LarkspurCreateDialogView.h"
#include "gui/dialogs/LarkspurJoinDialogView.h"
#include "gui/dialogs/LarkspurPlayerDialogView.h"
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
    // The about box gives no answer, so exec()'s result is dropped.
    view.exec();
}

bool QtDialogRunner::runRegisterNowDialog()
{
    RegisterNowDialog view(RegisterNowText::caption(), RegisterNowText::message(), mainWindow_);
    // Only Yes counts as true; No and closing the window both give false.
    return view.run() == DialogAnswer::Yes;
}

bool QtDialogRunner::runCreateGameDialog(CreateGameDialog& dialog)
{
    CreateGameDialogView view(dialog, mainWindow_);
    return view.run();
}

bool QtDialogRunner::runLarkspurCreateDialog(LarkspurCreateDialog& dialog)
{
    LarkspurCreateDialogView view(dialog, mainWindow_);
    return view.run();
}

bool QtDialogRunner::runLarkspurJoinDialog(LarkspurJoinDialog& dialog)
{
    LarkspurJoinDialogView view(dialog, mainWindow_);
    return view.run();
}

bool QtDialogRunner::runLarkspurPlayerDialog(LarkspurPlayerDialog& dialog)
{
    LarkspurPlayerDialogView view(dialog, mainWindow_);
    return view.run();
}

}  // namespace tavlo

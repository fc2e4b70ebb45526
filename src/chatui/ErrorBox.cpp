/*
 * Shows exclamation boxes with the table's error caption, built from a given text, a text id, or
 * the nickname list's too-many message.
 */
#include "chatui/ErrorBox.h"

#include "net/NicknameList.h"
#include "platform/StringTable.h"

namespace tavlo {

void showErrorBox(Ui& ui, const std::string& message)
{
    ui.messageBox(message, stringOrStandIn(StringId::ErrorCaption), MessageIcon::Exclamation, MessageButtons::Ok);
}

void showErrorBox(Ui& ui, int textId)
{
    showErrorBox(ui, stringOrStandIn(textId));
}

void showTooManySelected(Ui& ui, ErrorReporter& errors)
{
    std::string message;
    // When that message cannot be built, the missing-resources report takes the place of the box.
    if (NicknameList::tooManyMessage(message))
        showErrorBox(ui, message);
    else
        errors.stringResourcesMissing();
}

}  // namespace tavlo

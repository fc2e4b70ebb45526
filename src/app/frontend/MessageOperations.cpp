/*
 * Shows the client's texts as boxes, as notices in the message display, and in the status bar,
 * loading texts by id from the string table. Boxes made by showMessage and box() go through
 * runHeld, which holds the server lines while a lobby is open, so lines arriving under the box
 * wait until it closes. The status keeps the shown id, so it can be remembered and restored later.
 */
#include "app/frontend/MessageOperations.h"

#include "app/common/LinesHold.h"
#include "app/frontend/MainWindowListener.h"
#include "chatui/ChatOutput.h"
#include "net/EventText.h"
#include "platform/TextBounds.h"
#include "platform/StringTable.h"

namespace tavlo {

MessageOperations::MessageOperations(Ui& ui, LinesHold& hold, ChatOutput& output, std::function<bool()> lobbyOpen)
    : ui_(ui), hold_(hold), output_(output), lobbyOpen_(std::move(lobbyOpen))
{
}

void MessageOperations::showMessage(int textId, int captionId)
{
    box(stringOrStandIn(textId), stringOrStandIn(captionId), MessageIcon::Exclamation);
}

void MessageOperations::showMessageText(const std::string& message, int captionId)
{
    // Goes straight to the Ui, without runHeld.
    ui_.messageBox(message, stringOrStandIn(captionId), MessageIcon::Exclamation, MessageButtons::Ok);
}

void MessageOperations::showNotice(int textId, int captionId)
{
    showNoticeText(stringOrStandIn(textId), captionId);
}

void MessageOperations::showNoticeText(const std::string& message, int)
{
    // The caption id is not used; the notice ends with a line break of its own and a beep.
    output_.appendMessage(ColourSlot::Info, message + "\r\n", false);
    ui_.beep();
}

int MessageOperations::box(const std::string& message, const std::string& caption, MessageIcon icon,
                           MessageButtons buttons)
{
    return runHeld([&] { return ui_.messageBox(message, caption, icon, buttons); });
}

int MessageOperations::runHeld(const std::function<int()>& modal)
{
    // Without an open lobby the box runs without any hold.
    if (!lobbyOpen_())
        return modal();
    // Lines that arrive while the modal window is up wait in the receive buffer until it closes.
    const LinesHold::Scope held(hold_);
    // The scope's destructor releases the hold once the answer is taken, also when the modal
    // throws; only the outermost release lets the waiting lines through.
    return modal();
}

void MessageOperations::stringResourcesMissing()
{
    ui_.messageBox(kStringResourcesMissingText, kStringResourcesMissingCaption, MessageIcon::Exclamation, MessageButtons::Ok);
}

bool MessageOperations::formatText(int formatId, std::string& out, ...)
{
    std::string format;
    if (!loadString(formatId, format)) {
        stringResourcesMissing();
        return false;
    }
    char text[kEventTextSize];
    va_list args;
    va_start(args, out);
    // The result is cut to kEventTextSize bytes, the bound of an event text.
    formatBoundedV(text, sizeof text, format.c_str(), args);
    va_end(args);
    out = text;
    return true;
}

void MessageOperations::setStatus(int id)
{
    // Example: with 349 shown, setStatus(kRemember), then setStatus(350), then setStatus(kRestore)
    // shows 349 again; the remembered id is kept, so a second restore shows it once more.
    if (id == kRemember) {
        rememberedId_ = statusId_;
        return;
    }
    if (id == kRestore) {
        // Nothing remembered yet: the status stays as it is.
        if (rememberedId_ == 0)
            return;
        id = rememberedId_;
    }
    std::string loaded;
    // A missing text shows the box and leaves the shown id and text unchanged.
    if (!loadString(id, loaded)) {
        stringResourcesMissing();
        return;
    }
    statusId_ = id;
    statusText_ = std::move(loaded);
    // Without a listener the status is only stored.
    if (listener_)
        listener_->statusChanged(statusText_);
}

}  // namespace tavlo

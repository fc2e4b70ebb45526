#pragma once

#include "platform/Ui.h"

#include <functional>
#include <string>

namespace tavlo {

class ChatOutput;
class LinesHold;
class MainWindowListener;

// The message operations every part of the client shows its texts with: boxes, notices in
// the message display, and the status bar.
class MessageOperations {
public:
    // `lobbyOpen` tells whether a game channel's lobby is open; server lines are held while a
    // box is up then.
    MessageOperations(Ui& ui, LinesHold& hold, ChatOutput& output, std::function<bool()> lobbyOpen);

    void setListener(MainWindowListener* listener) { listener_ = listener; }

    void showMessage(int textId, int captionId);
    void showMessageText(const std::string& text, int captionId);
    void showNotice(int textId, int captionId);
    void showNoticeText(const std::string& text, int captionId);
    // -2 remembers the shown id, -1 shows the remembered one again; any other id is shown.
    void setStatus(int id);
    const std::string& statusText() const { return statusText_; }
    int statusId() const { return statusId_; }

    // A box with a ready text and caption, held like showMessage while a lobby is open.
    int box(const std::string& text, const std::string& caption, MessageIcon icon,
            MessageButtons buttons = MessageButtons::Ok);
    // Runs a modal window of the client and returns its answer. While a lobby is open the
    // dispatcher is held meanwhile, and the lines that arrived are processed afterwards.
    int runHeld(const std::function<int()>& modal);
    // The box for a text missing where the caller formats its own.
    void stringResourcesMissing();
    // Loads the text `formatId` and fills its conversions with the arguments, within the bound
    // of an event text. A missing text shows the box above and returns false: the caller
    // abandons what it was doing.
    bool formatText(int formatId, std::string& out, ...);

    static constexpr int kRemember = -2;
    static constexpr int kRestore = -1;

private:
    Ui& ui_;
    LinesHold& hold_;
    ChatOutput& output_;
    std::function<bool()> lobbyOpen_;
    MainWindowListener* listener_ = nullptr;
    std::string statusText_;
    int statusId_ = 0;
    int rememberedId_ = 0;
};

}  // namespace tavlo

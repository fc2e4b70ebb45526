#pragma once

#include "chatui/ChatOutput.h"
#include "chatui/ChatSession.h"
#include "chatui/InfoLines.h"
#include "chatui/UserSelection.h"
#include "net/ErrorReporter.h"
#include "platform/Ui.h"

#include <cstddef>
#include <string>

namespace tavlo {

enum class FocusTarget { InputLine, Display };

// Implemented by the view: the core changed what the input line holds or where the focus goes.
class ChannelViewListener {
public:
    virtual ~ChannelViewListener() = default;
    virtual void inputLineChanged() = 0;
    virtual void focusMoved(FocusTarget target) = 0;
};

// The channel view of the main window: the input line, sending what the user typed, the action
// command, pausing channel messages while the user reads back, and switching the channel log.
class ChannelView {
public:
    static constexpr std::size_t kTypedTextLimit = 200;
    static constexpr std::size_t kActionLimit = 79;

    ChannelView(ChatOutput& output, ChatSession& session, UserSelection& selection, Ui& ui, ErrorReporter& errors);

    void setListener(ChannelViewListener* listener) { listener_ = listener; }

    const std::string& inputText() const { return input_; }
    // The view forwards every edit of the input line.
    void setInputText(std::string text);

    // The user scrolled the display: hold channel messages back (connected and in a channel only).
    void pause();
    // The input line got the focus, or a channel command starts: show what was held back.
    void resume();
    bool paused() const { return output_.paused(); }

    // Enter in the input line or the default button.
    void sendTypedText();
    // The "&Action" command.
    void sendAction();
    // The "Log Channel &Messages" command; its check mark shows loggingChecked().
    void toggleLogging();
    bool loggingChecked() const { return output_.log().logging(); }

    // The connection ended: the count of shown texts restarts and the input line is emptied.
    void connectionClosed();

    InfoLines& info() { return info_; }

private:
    void showError(int textId);
    void sendToSelection(const std::string& text);
    void setInput(std::string text);
    void reportLog(ChannelLog::Result result);

    ChatOutput& output_;
    ChatSession& session_;
    UserSelection& selection_;
    Ui& ui_;
    ErrorReporter& errors_;
    InfoLines info_;
    ChannelViewListener* listener_ = nullptr;
    std::string input_;
};

}  // namespace tavlo

/*
 * Turns what the user types or picks from the menu into session commands, and shows their echoes
 * through ChatOutput. Sending checks its conditions in a fixed order: connected, then in a
 * channel, then not paused. Pausing holds channel texts in ChatOutput and puts a notice in the
 * input line; resume, a channel command or a disconnect shows the held texts and empties the line
 * again. input_ is the input line's text: setInput also tells the listener, while setInputText
 * does not, since its text came from the view.
 */
#include "chatui/ChannelView.h"

#include "chatui/ErrorBox.h"
#include "chatui/OwnEcho.h"
#include "net/NicknameList.h"
#include "platform/StringTable.h"
#include "platform/TextBounds.h"

#include <algorithm>
#include <vector>

namespace tavlo {

namespace {

constexpr int kNotConnectedTextId = 301;
constexpr int kNotInChannelTextId = 303;
constexpr int kActionCaptionId = 311;
constexpr int kActionPromptId = 312;
constexpr int kSelectionUnreadableTextId = 314;
constexpr int kPausedNoticeId = 456;
constexpr int kNoLongerInChannelTextId = 509;
constexpr int kLogNotOpenedTextId = 450;

// Tests the six standard white-space characters directly, so neither the locale nor the sign of
// char affects the result.
bool isWhite(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

// The text as one line: every CR and LF becomes a space.
void flattenLineEnds(std::string& text) { std::replace_if(text.begin(), text.end(), [](char c) { return c == '\r' || c == '\n'; }, ' '); }

}  // namespace

ChannelView::ChannelView(ChatOutput& output, ChatSession& session, UserSelection& selection, Ui& ui,
                         ErrorReporter& errors)
    : output_(output), session_(session), selection_(selection), ui_(ui), errors_(errors), info_(output, ui, errors)
{
}

void ChannelView::setInputText(std::string text) { input_ = std::move(text); }

void ChannelView::setInput(std::string text)
{
    input_ = std::move(text);
    if (listener_)
        listener_->inputLineChanged();
}

void ChannelView::showError(int textId)
{
    showErrorBox(ui_, textId);
}

// Pausing again would clear the texts already held, so a pause that is already running is left
// alone. Nothing is paused when the notice text cannot be loaded.
void ChannelView::pause()
{
    if (!session_.connected() || !session_.inChannel() || output_.paused())
        return;
    std::string notice;
    if (!loadString(kPausedNoticeId, notice)) {
        errors_.stringResourcesMissing();
        return;
    }
    output_.pause();
    if (listener_)
        listener_->focusMoved(FocusTarget::Display);
    setInput(notice);
}

void ChannelView::resume()
{
    if (!output_.paused())
        return;
    // No server line may slip in between the held texts while they are shown.
    const bool suspended = session_.connected();
    if (suspended)
        session_.suspendNotifications();
    output_.resume();
    // Takes the pause notice out of the input line.
    setInput({});
    if (suspended)
        session_.enableNotifications();
}

void ChannelView::sendTypedText()
{
    if (!session_.connected()) {
        showError(kNotConnectedTextId);
        return;
    }
    if (!session_.inChannel()) {
        showError(kNotInChannelTextId);
        return;
    }
    // While paused the input line holds the pause notice, not something to send.
    if (output_.paused() || input_.empty())
        return;
    // The text is cut to 200 bytes and trailing white space is dropped, so "hi \r\n" is sent as
    // "hi". Text made only of white space sends nothing, but the input line is still emptied.
    std::string text = boundedText(input_, kTypedTextLimit);
    while (!text.empty() && isWhite(text.back()))
        text.pop_back();
    if (!text.empty()) {
        // Line ends inside the text become spaces after the trim, so "a\r\nb" is sent as "a  b".
        flattenLineEnds(text);
        sendToSelection(text);
    }
    setInput({});
}

// With no users selected, the text goes to the channel and is echoed with the own nickname.
// Otherwise it goes as one private message to all selected names. In both cases the echo appears
// only after the send succeeded.
void ChannelView::sendToSelection(const std::string& text)
{
    const std::size_t selected = selection_.selectedCount();
    if (selected == 0) {
        if (session_.say(text))
            output_.appendMessage(ColourSlot::Own, formatOwnMessage(session_.nickname(), text), true);
        return;
    }
    // More recipients than NicknameList allows is refused before any names are read.
    if (selected > NicknameList::kMaxRecipients) {
        showTooManySelected(ui_, errors_);
        return;
    }
    std::vector<std::string> names;
    if (!selection_.selectedNames(names) || names.empty()) {
        showError(kSelectionUnreadableTextId);
        return;
    }
    if (!session_.sayTo(targetList(names), text))
        return;
    std::string echo;
    if (formatOwnPrivateMessage(text, echo))
        output_.appendMessage(ColourSlot::Own, echo, true);
    else
        errors_.stringResourcesMissing();
}

// Held texts are shown first, so they appear before the prompt and before the action's echo.
void ChannelView::sendAction()
{
    resume();
    std::string caption, prompt;
    if (!loadString(kActionCaptionId, caption) || !loadString(kActionPromptId, prompt)) {
        errors_.stringResourcesMissing();
        return;
    }
    std::string text;
    if (!ui_.askText(caption, prompt, text, kActionLimit))
        return;
    // Cut again to 79 bytes, whatever the prompt returned.
    text = boundedText(text, kActionLimit);
    if (text.empty())
        return;
    // The prompt kept the loop running: the user may have been kicked meanwhile.
    if (!session_.inChannel()) {
        showError(kNoLongerInChannelTextId);
        return;
    }
    flattenLineEnds(text);
    if (!session_.action(text))
        return;
    std::string echo;
    if (formatOwnAction(session_.nickname(), text, echo))
        output_.appendMessage(ColourSlot::OwnAction, echo, true);
    else
        errors_.stringResourcesMissing();
}

void ChannelView::toggleLogging()
{
    ChannelLog& log = output_.log();
    // The ON and OFF lines stay out of the file: OFF is written after the log closed, ON before
    // it opens.
    if (log.logging()) {
        // The stop's result is reported too, so a missing string found while closing is not lost.
        reportLog(log.stop());
        info_.loggingOff();
    } else {
        info_.loggingOn();
        reportLog(log.start());
    }
}

// Only a missing string or a failed open is reported; any other result shows nothing.
void ChannelView::reportLog(ChannelLog::Result result)
{
    if (result == ChannelLog::Result::StringMissing) {
        errors_.stringResourcesMissing();
    } else if (result == ChannelLog::Result::OpenFailed) {
        std::string format;
        if (!loadString(kLogNotOpenedTextId, format)) {
            errors_.stringResourcesMissing();
            return;
        }
        const std::string path = output_.log().path();
        // The buffer has room for the format, the path and a terminating byte, and is then cut to
        // the length formatBounded returns.
        std::string message(format.size() + path.size() + 1, '\0');
        message.resize(formatBounded(message.data(), message.size(), format.c_str(), path.c_str()));
        showErrorBox(ui_, message);
    }
}

void ChannelView::connectionClosed()
{
    // Texts held back while paused are still shown rather than lost with the connection.
    output_.resume();
    output_.display().resetDisplayedCount();
    setInput({});
    if (listener_)
        listener_->focusMoved(FocusTarget::InputLine);
}

}  // namespace tavlo

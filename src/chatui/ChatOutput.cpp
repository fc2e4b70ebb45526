/*
 * Every chat text takes one path here: into the pause buffer while paused; otherwise it is cut at
 * its first CR, filtered when the preference is on, then shown and written to the log in that
 * order.
 */
#include "chatui/ChatOutput.h"

#include <string>

namespace tavlo {

ChatOutput::ChatOutput(MessageDisplay& display, const WordFilter& filter, ChannelLog& log)
    : display_(display), filter_(filter), log_(log)
{
}

void ChatOutput::appendMessage(ColourSlot colour, std::string_view text, bool indent)
{
    setDisplayColour(colour);
    appendMessage(text, indent);
}

void ChatOutput::appendMessage(std::string_view text, bool indent)
{
    if (paused_) {
        pauseBuffer_.push(text, indent);
        return;
    }
    // "hi\r\n" becomes "hi" here and then "hi\n"; "hi" passes unchanged.
    std::string shown(text.substr(0, text.find('\r')));
    // The first carriage return ends the text; a CR-LF ending becomes a single LF.
    if (shown.size() < text.size())
        shown.push_back('\n');
    // Held texts are filtered when they are replayed, so the setting at that moment applies.
    if (filterEnabled_)
        filter_.apply(shown, WordFilter::kMaskPass | WordFilter::kReplacePass);
    display_.appendText(shown, indent);
    log_.write(shown);
}

void ChatOutput::pause()
{
    pauseBuffer_.clear();
    paused_ = true;
}

void ChatOutput::resume()
{
    // Clearing the flag first makes the replayed texts reach the display instead of going back
    // into the buffer.
    paused_ = false;
    for (const PauseBuffer::Entry& entry : pauseBuffer_.takeAll())
        appendMessage(entry.text, entry.indent);
}

}  // namespace tavlo

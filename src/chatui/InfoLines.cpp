/*
 * Writes the channel view's informational lines. Each public call picks a text id, loads it
 * through the string table and appends the result in the info colour without indent. The join,
 * leave and join-failure lines also fill in the channel name.
 */
#include "chatui/InfoLines.h"

#include "platform/StringTable.h"
#include "platform/TextBounds.h"

namespace tavlo {

namespace {

constexpr int kJoinedTextId = 333;
constexpr int kLeftTextId = 335;
constexpr int kKickedTextId = 354;
constexpr int kSelectionLostTextId = 360;
constexpr int kJoinFailedTextId = 384;
constexpr int kLoggingOnTextId = 493;
constexpr int kLoggingOffTextId = 494;

}  // namespace

InfoLines::InfoLines(ChatOutput& output, Ui& ui, ErrorReporter& errors) : output_(output), ui_(ui), errors_(errors) {}

void InfoLines::joined(const std::string& channel) { writeWithChannel(kJoinedTextId, channel); }
void InfoLines::left(const std::string& channel) { writeWithChannel(kLeftTextId, channel); }
void InfoLines::joinFailed(const std::string& channel) { writeWithChannel(kJoinFailedTextId, channel); }
void InfoLines::kicked() { write(kKickedTextId); }
void InfoLines::loggingOn() { write(kLoggingOnTextId); }
void InfoLines::loggingOff() { write(kLoggingOffTextId); }

void InfoLines::selectionLost()
{
    write(kSelectionLostTextId);
    // The beep follows even when the text was missing and nothing was written.
    ui_.beep();
}

void InfoLines::write(int textId)
{
    std::string text;
    if (!loadString(textId, text)) {
        errors_.stringResourcesMissing();
        return;
    }
    output_.appendMessage(ColourSlot::Info, text, false);
}

void InfoLines::writeWithChannel(int textId, const std::string& channel)
{
    std::string format;
    if (!loadString(textId, format)) {
        errors_.stringResourcesMissing();
        return;
    }
    // Only one leading '#' is stripped, so "#lobby" and "lobby" both fill in lobby.
    const std::string name = !channel.empty() && channel[0] == '#' ? channel.substr(1) : channel;
    // There is room for the format, the whole name and a terminator. formatBounded's returned
    // count then trims the string to what was written.
    std::string text(format.size() + name.size() + 1, '\0');
    text.resize(formatBounded(text.data(), text.size(), format.c_str(), name.c_str()));
    output_.appendMessage(ColourSlot::Info, text, false);
}

}  // namespace tavlo

/*
 * Writes server event texts within the kMaxEventText bound, either by formatting into a stack
 * buffer or by cutting at a UTF-8 boundary.
 */
#include "net/EventText.h"

#include "platform/TextBounds.h"

#include <cstdarg>

namespace tavlo {

void setEventText(std::string& eventText, const char* format, ...)
{
    // Formatting into a separate buffer first lets the arguments point into eventText, which
    // assign then overwrites.
    char formatted[kEventTextSize];
    va_list args;
    va_start(args, format);
    const std::size_t length = formatBoundedV(formatted, sizeof formatted, format, args);
    va_end(args);
    eventText.assign(formatted, length);
}

void assignEventText(std::string& eventText, std::string_view text)
{
    eventText.assign(text.substr(0, utf8CutLength(text, kMaxEventText)));
}

}  // namespace tavlo

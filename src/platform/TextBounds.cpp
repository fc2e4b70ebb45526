#include "platform/TextBounds.h"

#include <cstdio>
#include <cstring>

namespace tavlo {
namespace {

bool isContinuation(unsigned char byte) { return (byte & 0xC0u) == 0x80u; }

// Length of the sequence a lead byte announces, or 0 for a byte that cannot lead one.
std::size_t sequenceLength(unsigned char lead)
{
    if ((lead & 0xE0u) == 0xC0u)
        return 2;
    if ((lead & 0xF0u) == 0xE0u)
        return 3;
    if ((lead & 0xF8u) == 0xF0u)
        return 4;
    return 0;
}

}  // namespace

std::size_t utf8CutLength(std::string_view text, std::size_t maxBytes)
{
    if (text.size() <= maxBytes)
        return text.size();
    // Walk back over at most three continuation bytes to the lead of the sequence that the cut
    // would split; only a complete, well-formed sequence moves the cut.
    std::size_t start = maxBytes;
    while (start > 0 && maxBytes - start < 3 && isContinuation(static_cast<unsigned char>(text[start])))
        --start;
    if (start == maxBytes)
        return maxBytes;
    const std::size_t length = sequenceLength(static_cast<unsigned char>(text[start]));
    if (length == 0 || start + length <= maxBytes)
        return maxBytes;
    // A sequence running past the end of the text counts too: the text may itself be a cut.
    const std::size_t end = start + length < text.size() ? start + length : text.size();
    for (std::size_t i = start + 1; i < end; ++i)
        if (!isContinuation(static_cast<unsigned char>(text[i])))
            return maxBytes;
    return start;
}

std::string boundedText(std::string_view text, std::size_t maxBytes)
{
    return std::string(text.substr(0, utf8CutLength(text, maxBytes)));
}

std::size_t formatBounded(char* out, std::size_t capacity, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    const std::size_t length = formatBoundedV(out, capacity, format, args);
    va_end(args);
    return length;
}

std::size_t formatBoundedV(char* out, std::size_t capacity, const char* format, va_list args)
{
    if (capacity == 0)
        return 0;
    const int wanted = std::vsnprintf(out, capacity, format, args);
    if (wanted < 0) {
        out[0] = '\0';
        return 0;
    }
    if (static_cast<std::size_t>(wanted) < capacity)
        return static_cast<std::size_t>(wanted);

    const std::size_t formatLength = std::strlen(format);
    const bool endsWithLineEnd = formatLength >= 2 && std::strcmp(format + formatLength - 2, "\r\n") == 0;
    const std::string_view written(out, capacity - 1);
    if (endsWithLineEnd && capacity >= 3) {
        const std::size_t keep = utf8CutLength(written, capacity - 3);
        out[keep] = '\r';
        out[keep + 1] = '\n';
        out[keep + 2] = '\0';
        return keep + 2;
    }
    const std::size_t keep = utf8CutLength(written, capacity - 1);
    out[keep] = '\0';
    return keep;
}

}  // namespace tavlo

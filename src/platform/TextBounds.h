#pragma once

#include <cstdarg>
#include <cstddef>
#include <string>
#include <string_view>

namespace tavlo {

// The largest length, at most maxBytes, that does not end inside a well-formed UTF-8 sequence.
// Bytes that are not UTF-8 (single-byte code page text) are cut exactly at maxBytes.
std::size_t utf8CutLength(std::string_view text, std::size_t maxBytes);

// `text` kept within maxBytes by utf8CutLength.
std::string boundedText(std::string_view text, std::size_t maxBytes);

// snprintf into a fixed buffer of `capacity` bytes (terminator included). A result that does
// not fit is cut by utf8CutLength; when the format ends with CR LF the cut text still does.
// Returns the length written.
std::size_t formatBounded(char* out, std::size_t capacity, const char* format, ...)
    __attribute__((format(printf, 3, 4)));
std::size_t formatBoundedV(char* out, std::size_t capacity, const char* format, va_list args)
    __attribute__((format(printf, 3, 0)));

}  // namespace tavlo

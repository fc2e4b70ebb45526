#pragma once

#include <QString>

#include <string>
#include <string_view>

namespace tavlo {

// Protocol and stored text is bytes: every well-formed UTF-8 sequence is read as UTF-8, every
// other byte as Windows-1252, so text from older clients still reads right.
QString fromByteText(std::string_view bytes);
// What the user typed, as the bytes sent and stored.
std::string toByteText(const QString& text);

}  // namespace tavlo

/*
 * Turns stored or received bytes into a QString one piece at a time. ASCII bytes map straight
 * across, and each place where a well-formed UTF-8 sequence starts is decoded as one code point.
 * Any other byte is taken alone through the single-byte table. Going back, toByteText writes UTF-8
 * only.
 */
#include "gui/display/ByteText.h"

#include <array>
#include <cstdint>

namespace tavlo {
namespace {

// 0x80 to 0x9F of Windows-1252; the five unassigned bytes keep their C1 code.
constexpr std::array<char16_t, 32> kHighControls{
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Below 0x80 and from 0xA0 up, the byte value is the code point, so only 0x80 to 0x9F need the
// table.
char32_t singleByte(unsigned char byte)
{
    if (byte >= 0x80 && byte < 0xA0)
        return kHighControls[byte - 0x80];
    return byte;
}

bool continuation(unsigned char byte)
{
    return (byte & 0xC0) == 0x80;
}

// The code point of the UTF-8 sequence at `at` and its length, or length 0 when the bytes there
// are no well-formed sequence (overlong forms and surrogates included).
std::size_t utf8Sequence(std::string_view bytes, std::size_t at, char32_t& code)
{
    const auto lead = static_cast<unsigned char>(bytes[at]);
    std::size_t length = 0;
    char32_t minimum = 0;
    // Lead bytes 0xC0, 0xC1 and 0xF5 and up are left out: they can only start overlong forms or
    // code points above 0x10FFFF.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        code = lead & 0x1F;
        minimum = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        code = lead & 0x0F;
        minimum = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        code = lead & 0x07;
        minimum = 0x10000;
    } else {
        return 0;
    }
    if (at + length > bytes.size())
        return 0;
    for (std::size_t i = 1; i < length; ++i) {
        const auto byte = static_cast<unsigned char>(bytes[at + i]);
        if (!continuation(byte))
            return 0;
        code = (code << 6) | (byte & 0x3F);
    }
    // Example: C3 A9 gives (0x03 << 6) | 0x29 = 0xE9, at least 0x80, so length 2. E0 80 80 gives
    // 0, below 0x800, so it is overlong and rejected.
    if (code < minimum || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        return 0;
    return length;
}

}  // namespace

QString fromByteText(std::string_view bytes)
{
    QString text;
    text.reserve(static_cast<qsizetype>(bytes.size()));
    for (std::size_t at = 0; at < bytes.size();) {
        const auto byte = static_cast<unsigned char>(bytes[at]);
        if (byte < 0x80) {
            text.append(QChar(byte));
            ++at;
            continue;
        }
        char32_t code = 0;
        const std::size_t length = utf8Sequence(bytes, at, code);
        // A failed sequence consumes only its lead byte, so the bytes after it are tried again on
        // their own.
        if (length == 0) {
            code = singleByte(byte);
            at += 1;
        } else {
            at += length;
        }
        // Code points above 0xFFFF come only from four-byte sequences and take two UTF-16 units.
        if (QChar::requiresSurrogates(code)) {
            text.append(QChar(QChar::highSurrogate(code)));
            text.append(QChar(QChar::lowSurrogate(code)));
        } else {
            text.append(QChar(static_cast<char16_t>(code)));
        }
    }
    return text;
}

// QString::toStdString encodes as UTF-8, which fromByteText reads back unchanged.
std::string toByteText(const QString& text)
{
    return text.toStdString();
}

}  // namespace tavlo

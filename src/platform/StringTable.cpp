/*
 * Parses the linked-in string resource into a StringTable on the first loadString call and answers
 * lookups by id from it. parse splits the bytes into lines and reads the decimal id before the
 * first tab. It unescapes the rest with unescape and bounds it with cutText before storing it.
 * find copies a stored text out, and stringOrStandIn falls back to kInvalidStringText when
 * loadString finds nothing.
 */
#include "platform/StringTable.h"

#include <charconv>

// The table the program links, generated from its strings file by the build.
extern const unsigned char tavloStringResource[];
extern const std::size_t tavloStringResourceSize;

namespace tavlo {
namespace {

constexpr int kMaxStringId = 65535;

std::string unescape(std::string_view text)
{
    std::string result;
    result.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // A backslash as the last byte has nothing to pair with and is kept as it is.
        if (c != '\\' || i + 1 == text.size()) {
            result += c;
            continue;
        }
        switch (text[i + 1]) {
        case 'n': result += '\n'; break;
        case 'r': result += '\r'; break;
        case 't': result += '\t'; break;
        case '\\': result += '\\'; break;
        // An unknown escape keeps the backslash and skips the ++i below, so the next byte is
        // copied on its own pass: "\q" stays "\q".
        default: result += c; continue;
        }
        ++i;
    }
    return result;
}

bool isContinuationByte(unsigned char c)
{
    return (c & 0xC0) == 0x80;
}

// Bytes in the UTF-8 sequence that `lead` starts (1 for anything that is not a lead byte).
std::size_t sequenceLength(unsigned char lead)
{
    if ((lead & 0xE0) == 0xC0)
        return 2;
    if ((lead & 0xF0) == 0xE0)
        return 3;
    if ((lead & 0xF8) == 0xF0)
        return 4;
    return 1;
}

// Cuts to at most `limit` bytes; a UTF-8 sequence that would be cut goes whole. Text that is not
// UTF-8 is cut at the limit.
void cutText(std::string& text, std::size_t limit)
{
    if (text.size() <= limit)
        return;
    std::size_t start = limit;
    // Steps back over at most three continuation bytes to the lead of the sequence the limit falls
    // in; with limit 254 and a 3-byte sequence at 253..255, start stops at 253 and the text is cut
    // to 253 bytes.
    while (start > 0 && limit - start < 3 && isContinuationByte(static_cast<unsigned char>(text[start])))
        --start;
    const std::size_t length = sequenceLength(static_cast<unsigned char>(text[start]));
    // start < limit leaves out a lead byte sitting exactly at the limit, which resize(limit)
    // already drops whole.
    const bool cutsSequence = length > 1 && start + length > limit && start < limit;
    text.resize(cutsSequence ? start : limit);
}

}  // namespace

void StringTable::parse(std::string_view source)
{
    while (!source.empty()) {
        const std::size_t end = source.find('\n');
        std::string_view line = source.substr(0, end);
        source = end == std::string_view::npos ? std::string_view() : source.substr(end + 1);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        if (line.empty() || line.front() == '#')
            continue;

        const std::size_t tab = line.find('\t');
        if (tab == std::string_view::npos || tab == 0)
            continue;
        int id = 0;
        const auto [next, error] = std::from_chars(line.data(), line.data() + tab, id);
        // from_chars must consume every byte before the tab, so "12a" is skipped, as is any id
        // outside 0..65535.
        if (error != std::errc() || next != line.data() + tab || id < 0 || id > kMaxStringId)
            continue;

        std::string text = unescape(line.substr(tab + 1));
        cutText(text, kMaxStringLength);
        // emplace keeps an existing entry, so the first line for an id wins.
        if (!text.empty())
            texts_.emplace(id, std::move(text));
    }
}

bool StringTable::find(int id, std::string& out) const
{
    const auto it = texts_.find(id);
    if (it == texts_.end())
        return false;
    out = it->second;
    return true;
}

bool loadString(int id, std::string& out)
{
    // The function-local static is initialised once, on the first call; later calls only look up.
    static const StringTable table = [] {
        StringTable parsed;
        parsed.parse(std::string_view(reinterpret_cast<const char*>(tavloStringResource), tavloStringResourceSize));
        return parsed;
    }();
    return table.find(id, out);
}

std::string stringOrStandIn(int id)
{
    std::string text;
    if (!loadString(id, text))
        text = kInvalidStringText;
    return text;
}

}  // namespace tavlo

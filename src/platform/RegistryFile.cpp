/*
 * Reads and writes a subset of the .reg text format: a header line, [key] lines, and values given
 * as quoted text, dword numbers or hex(1) text. Parsing goes line by line through LineReader into
 * ContentBuilder, which merges repeated keys and value names case-insensitively and keeps their
 * first order and spelling. Formatting writes the content back, choosing the quoted or the hex(1)
 * form for each text. Text values are byte strings: bytes that are not valid UTF-8 become lone low
 * surrogates in the UTF-16 of hex(1) and turn back into the same bytes when read.
 */
#include "platform/RegistryFile.h"

#include <cstdint>
#include <cstdio>
#include <unordered_map>

namespace tavlo {
namespace {

constexpr std::string_view kHeader = "Windows Registry Editor Version 5.00";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kDwordPrefix = "dword:";
constexpr std::string_view kTextHexPrefix = "hex(1):";
// Bytes outside valid UTF-8 travel in UTF-16 as these lone low surrogates (0xDC00 + byte).
constexpr std::uint32_t kRawByteBase = 0xDC00;

bool isControl(unsigned char c)
{
    // Tab and line feed count as control bytes too, so texts holding them get the hex form.
    return c < 0x20 || c == 0x7f;
}

char lowerAscii(char c)
{
    // ASCII only; bytes above 0x7f stay as they are, so non-ASCII letters compare exactly.
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    c = lowerAscii(c);
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

bool startsWithIgnoringCase(std::string_view text, std::string_view prefix)
{
    // Case-insensitive, so "DWORD:" and "Hex(1):" are accepted as well.
    return text.size() >= prefix.size() && registryNamesEqual(text.substr(0, prefix.size()), prefix);
}

std::string_view trim(std::string_view s)
{
    // Only spaces and tabs; a carriage return is already removed by LineReader.
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t'))
        s.remove_suffix(1);
    return s;
}

// Length of the well-formed UTF-8 sequence at text[pos] (shortest form, no surrogates, at most
// U+10FFFF) with its code point; 0 when the bytes there do not form one.
std::size_t decodeUtf8(std::string_view text, std::size_t pos, std::uint32_t& codePoint)
{
    // Expects pos < text.size().
    const auto lead = static_cast<unsigned char>(text[pos]);
    std::size_t length = 0;
    std::uint32_t smallest = 0;
    if (lead < 0x80) {
        codePoint = lead;
        return 1;
    }
    if ((lead & 0xE0) == 0xC0) {
        length = 2;
        codePoint = lead & 0x1F;
        smallest = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        codePoint = lead & 0x0F;
        smallest = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        codePoint = lead & 0x07;
        smallest = 0x10000;
    } else {
        return 0;
    }
    // A sequence cut off at the end of the text counts as malformed.
    if (text.size() - pos < length)
        return 0;
    for (std::size_t i = 1; i < length; ++i) {
        const auto c = static_cast<unsigned char>(text[pos + i]);
        if ((c & 0xC0) != 0x80)
            return 0;
        codePoint = (codePoint << 6) | (c & 0x3F);
    }
    // "\xC3\xA9": lead 0xC3 gives length 2 and bits 0x03, and then (0x03 << 6) | 0x29 = 0xE9. The
    // overlong "\xC0\x80" yields 0, which is below 0x80, so it is rejected.
    if (codePoint < smallest || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF))
        return 0;
    return length;
}

void appendUtf8(std::string& out, std::uint32_t codePoint)
{
    // Used with code points that fromUtf16 builds: BMP values outside the surrogates, or combined
    // pairs up to U+10FFFF.
    if (codePoint < 0x80) {
        out += static_cast<char>(codePoint);
    } else if (codePoint < 0x800) {
        out += static_cast<char>(0xC0 | (codePoint >> 6));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else if (codePoint < 0x10000) {
        out += static_cast<char>(0xE0 | (codePoint >> 12));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (codePoint >> 18));
        out += static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    }
}

bool needsHexForm(std::string_view text)
{
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::uint32_t codePoint = 0;
        const std::size_t length = decodeUtf8(text, pos, codePoint);
        // The quoted form cannot hold a line feed, since LineReader splits lines there. Checking
        // the lead byte catches every ASCII control byte, because lead and continuation bytes of
        // longer sequences are 0x80 or above.
        if (length == 0 || isControl(static_cast<unsigned char>(text[pos])))
            return true;
        pos += length;
    }
    return false;
}

std::vector<std::uint16_t> toUtf16(std::string_view text)
{
    std::vector<std::uint16_t> units;
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::uint32_t codePoint = 0;
        const std::size_t length = decodeUtf8(text, pos, codePoint);
        if (length == 0) {
            // The byte 0xFF becomes the unit 0xDCFF.
            units.push_back(static_cast<std::uint16_t>(kRawByteBase + static_cast<unsigned char>(text[pos])));
            ++pos;
            continue;
        }
        if (codePoint >= 0x10000) {
            // U+1F600 leaves 0xF600, giving 0xD800 + 0x3D = 0xD83D and 0xDC00 + 0x200 = 0xDE00.
            codePoint -= 0x10000;
            units.push_back(static_cast<std::uint16_t>(0xD800 + (codePoint >> 10)));
            units.push_back(static_cast<std::uint16_t>(0xDC00 + (codePoint & 0x3FF)));
        } else {
            units.push_back(static_cast<std::uint16_t>(codePoint));
        }
        pos += length;
    }
    return units;
}

bool fromUtf16(const std::vector<std::uint16_t>& units, std::string& out)
{
    for (std::size_t i = 0; i < units.size(); ++i) {
        const std::uint32_t unit = units[i];
        if (unit >= 0xD800 && unit <= 0xDBFF) {
            // A high surrogate must be followed by a low one; otherwise the whole text fails.
            if (i + 1 >= units.size() || units[i + 1] < 0xDC00 || units[i + 1] > 0xDFFF)
                return false;
            appendUtf8(out, 0x10000 + ((unit - 0xD800) << 10) + (units[i + 1] - 0xDC00u));
            ++i;
        } else if (unit >= 0xDC00 && unit <= 0xDFFF) {
            // Only 0xDC80 to 0xDCFF are taken as escaped bytes, since toUtf16 escapes only bytes
            // of 0x80 and above, which are all that can fail to decode. Other lone low surrogates
            // fail.
            if (unit < kRawByteBase + 0x80 || unit > kRawByteBase + 0xFF)
                return false;
            out += static_cast<char>(unit - kRawByteBase);
        } else {
            appendUtf8(out, unit);
        }
    }
    return true;
}

std::string quote(std::string_view text)
{
    std::string out = "\"";
    for (char c : text) {
        // Backslash and quote are the only escapes readQuoted accepts.
        if (c == '\\' || c == '"')
            out += '\\';
        out += c;
    }
    out += '"';
    return out;
}

std::string textAsHex(std::string_view text)
{
    std::vector<std::uint16_t> units = toUtf16(text);
    // The terminating zero unit is dropped again by readHexText.
    units.push_back(0);
    std::string out(kTextHexPrefix);
    char byte[4];
    for (std::size_t i = 0; i < units.size(); ++i) {
        // Each unit goes low byte first, so "A" becomes hex(1):41,00,00,00.
        std::snprintf(byte, sizeof byte, "%02x", units[i] & 0xFF);
        out += i == 0 ? "" : ",";
        out += byte;
        std::snprintf(byte, sizeof byte, "%02x", units[i] >> 8);
        out += ',';
        out += byte;
    }
    return out;
}

// Reads a quoted text starting at s[pos] == '"'; pos ends after the closing quote.
bool readQuoted(std::string_view s, std::size_t& pos, std::string& out)
{
    // Expects s[pos] == '"'; without a closing quote the read fails.
    ++pos;
    while (pos < s.size()) {
        const char c = s[pos];
        if (c == '"') {
            ++pos;
            return true;
        }
        if (c == '\\') {
            if (pos + 1 >= s.size() || (s[pos + 1] != '\\' && s[pos + 1] != '"'))
                return false;
            ++pos;
        }
        out += s[pos];
        ++pos;
    }
    return false;
}

bool readDword(std::string_view digits, std::uint32_t& out)
{
    // At most 8 digits always fit in 32 bits: "ff" gives 255, and an empty text fails.
    if (digits.empty() || digits.size() > 8)
        return false;
    std::uint32_t value = 0;
    for (char c : digits) {
        const int digit = hexValue(c);
        if (digit < 0)
            return false;
        value = (value << 4) | static_cast<std::uint32_t>(digit);
    }
    out = value;
    return true;
}

// "xx,xx,..." little-endian UTF-16 with an optional terminating zero unit.
bool readHexText(std::string_view data, std::string& out)
{
    std::vector<unsigned char> bytes;
    std::size_t pos = 0;
    while (pos < data.size()) {
        // Every pair after the first needs a leading comma; a trailing comma fails because fewer
        // than two characters follow it.
        if (!bytes.empty()) {
            if (data[pos] != ',')
                return false;
            ++pos;
        }
        if (data.size() - pos < 2)
            return false;
        const int high = hexValue(data[pos]);
        const int low = hexValue(data[pos + 1]);
        if (high < 0 || low < 0)
            return false;
        bytes.push_back(static_cast<unsigned char>(high * 16 + low));
        pos += 2;
    }
    // An odd byte count cannot form whole UTF-16 units.
    if (bytes.size() % 2 != 0)
        return false;
    std::vector<std::uint16_t> units;
    for (std::size_t i = 0; i < bytes.size(); i += 2)
        units.push_back(static_cast<std::uint16_t>(bytes[i] | (bytes[i + 1] << 8)));
    // Only one final zero unit is dropped; zero units earlier in the data become NUL bytes in the
    // text.
    if (!units.empty() && units.back() == 0)
        units.pop_back();
    return fromUtf16(units, out);
}

class LineReader {
public:
    explicit LineReader(std::string_view text) : text_(text) {}

    // Strips one carriage return per line; text that ends with a line feed yields no empty last
    // line.
    bool next(std::string_view& line)
    {
        if (pos_ >= text_.size())
            return false;
        std::size_t end = text_.find('\n', pos_);
        if (end == std::string_view::npos)
            end = text_.size();
        line = text_.substr(pos_, end - pos_);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        pos_ = end + 1;
        // Line numbers count from 1 and include continuation lines that parseRegistryFile reads
        // itself.
        ++number_;
        return true;
    }

    int number() const { return number_; }

private:
    std::string_view text_;
    std::size_t pos_ = 0;
    int number_ = 0;
};

bool fail(std::string& error, int line, const char* what)
{
    char buffer[160];
    // Gives "line N: what"; the return of false lets callers write return fail(...).
    std::snprintf(buffer, sizeof buffer, "line %d: %s", line, what);
    error = buffer;
    return false;
}

std::string lowerCase(std::string_view text)
{
    std::string out(text);
    for (char& c : out)
        c = lowerAscii(c);
    return out;
}

// Collects keys and values, merging repeats case-insensitively; indexed so that a large file
// stays linear to read.
class ContentBuilder {
public:
    void selectKey(std::string_view path)
    {
        // Indexed by the lowercased path, so "[HKEY_X]" after "[hkey_x]" selects the first key and
        // keeps its spelling.
        auto [entry, added] = keyIndex_.try_emplace(lowerCase(path), content_.keys.size());
        if (added)
            content_.keys.push_back({std::string(path), {}});
        current_ = entry->second;
    }

    // False until the first selectKey(); parseRegistryFile checks this before any value.
    bool hasKey() const { return current_ != kNoKey; }

    void putValue(std::string name, RegistryValue value)
    {
        auto& values = content_.keys[current_].values;
        // Names hold no line feed, so it separates the key's number from the name.
        auto [entry, added] = valueIndex_.try_emplace(std::to_string(current_) + '\n' + lowerCase(name), values.size());
        if (added)
            values.emplace_back(std::move(name), std::move(value));
        else
            values[entry->second].second = std::move(value);
    }

    // Moves the content out; the builder is not used after this.
    RegistryFileContent take() { return std::move(content_); }

private:
    static constexpr std::size_t kNoKey = static_cast<std::size_t>(-1);
    RegistryFileContent content_;
    std::unordered_map<std::string, std::size_t> keyIndex_;
    std::unordered_map<std::string, std::size_t> valueIndex_;
    std::size_t current_ = kNoKey;
};

}  // namespace

bool registryNamesEqual(std::string_view a, std::string_view b)
{
    // Different lengths are unequal without comparing characters.
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (lowerAscii(a[i]) != lowerAscii(b[i]))
            return false;
    return true;
}

bool isValidRegistryName(std::string_view name)
{
    for (char c : name)
        if (isControl(static_cast<unsigned char>(c)))
            return false;
    return true;
}

bool isValidRegistryKeyPath(std::string_view path)
{
    if (!isValidRegistryName(path))
        return false;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = path.find('\\', start);
        // An empty path, a trailing backslash or a doubled backslash each gives a segment of
        // length 0 and fails.
        const std::size_t length = (end == std::string_view::npos ? path.size() : end) - start;
        if (length == 0)
            return false;
        if (end == std::string_view::npos)
            return true;
        start = end + 1;
    }
}

bool parseRegistryFile(std::string_view text, RegistryFileContent& out, std::string& error)
{
    // A leading byte order mark is skipped before the header check.
    if (text.starts_with(kByteOrderMark))
        text.remove_prefix(kByteOrderMark.size());
    ContentBuilder content;
    LineReader reader(text);
    std::string_view line;
    if (!reader.next(line)) {
        // Empty text, or text holding only a byte order mark, is an empty content and no error.
        out = content.take();
        return true;
    }
    // The header must match exactly after trimming, letter case included.
    if (trim(line) != kHeader)
        return fail(error, reader.number(), "the first line is not \"Windows Registry Editor Version 5.00\"");

    while (reader.next(line)) {
        const int number = reader.number();
        line = trim(line);
        // Lines starting with ';' are comments.
        if (line.empty() || line.front() == ';')
            continue;
        if (line.front() == '[') {
            if (line.size() < 2 || line.back() != ']')
                return fail(error, number, "a key line does not end with ']'");
            const std::string_view path = line.substr(1, line.size() - 2);
            // The deletion form "[-key]" is rejected rather than treated as a key path.
            if (path.starts_with('-'))
                return fail(error, number, "removing keys is not supported");
            if (!isValidRegistryKeyPath(path))
                return fail(error, number, "invalid key path");
            content.selectKey(path);
            continue;
        }
        if (!content.hasKey())
            return fail(error, number, "a value comes before any key");

        std::string name;
        std::size_t pos = 0;
        if (line.front() == '@') {
            // '@' names the default value, which keeps an empty name; formatRegistryFile writes an
            // empty name back as '@'.
            pos = 1;
        } else if (line.front() == '"') {
            if (!readQuoted(line, pos, name))
                return fail(error, number, "badly quoted value name");
            if (!isValidRegistryName(name))
                return fail(error, number, "control characters in a value name");
        } else {
            return fail(error, number, "expected a key or a value");
        }
        // '=' must follow the name directly; a space on either side of it fails here or in the
        // value checks.
        if (pos >= line.size() || line[pos] != '=')
            return fail(error, number, "expected '=' after the value name");
        std::string_view data = line.substr(pos + 1);

        RegistryValue value;
        if (data.starts_with('"')) {
            std::size_t end = 0;
            std::string textValue;
            // The closing quote must end the line; anything after it fails.
            if (!readQuoted(data, end, textValue) || end != data.size())
                return fail(error, number, "badly quoted text value");
            value = RegistryValue::ofText(std::move(textValue));
        } else if (startsWithIgnoringCase(data, kDwordPrefix)) {
            std::uint32_t numberValue = 0;
            if (!readDword(data.substr(kDwordPrefix.size()), numberValue))
                return fail(error, number, "a dword needs 1 to 8 hexadecimal digits");
            value = RegistryValue::ofNumber(numberValue);
        } else if (startsWithIgnoringCase(data, kTextHexPrefix)) {
            std::string hex(data.substr(kTextHexPrefix.size()));
            // A trailing backslash joins the next line, trimmed; errors still report the value's
            // first line number.
            while (!hex.empty() && hex.back() == '\\') {
                hex.pop_back();
                std::string_view continued;
                if (!reader.next(continued))
                    return fail(error, number, "hex(1) data continues past the end of the file");
                hex += trim(continued);
            }
            std::string textValue;
            if (!readHexText(hex, textValue))
                return fail(error, number, "malformed hex(1) text");
            value = RegistryValue::ofText(std::move(textValue));
        } else {
            return fail(error, number, "unsupported value type");
        }
        // A repeated name in the same key replaces the earlier value.
        content.putValue(std::move(name), std::move(value));
    }
    // out is assigned only on success; on failure it stays untouched and error holds the message.
    out = content.take();
    return true;
}

std::string formatRegistryFile(const RegistryFileContent& content)
{
    // Every line ends with a line feed, and a blank line goes before each key.
    std::string out(kHeader);
    out += '\n';
    for (const auto& key : content.keys) {
        out += "\n[";
        out += key.path;
        out += "]\n";
        for (const auto& [name, value] : key.values) {
            out += name.empty() ? std::string("@") : quote(name);
            out += '=';
            if (value.type == RegistryValue::Type::Dword) {
                char number[16];
                // 255 becomes dword:000000ff; eight digits are within what readDword accepts.
                std::snprintf(number, sizeof number, "%08x", static_cast<unsigned>(value.number));
                out += kDwordPrefix;
                out += number;
            } else if (needsHexForm(value.text)) {
                out += textAsHex(value.text);
            } else {
                out += quote(value.text);
            }
            out += '\n';
        }
    }
    return out;
}

}  // namespace tavlo

/*
 * Small stateless text helpers shared by the server's parsers and command handlers: case folding
 * for comparing names, trimming and splitting lines, strict bounded number parsing, "key = value"
 * splitting, and the syntax checks for nicknames and channel names.
 */
#include "TextUtil.h"

#include <cctype>

namespace chatd {
namespace {

constexpr std::size_t kMaxNickLength = 15;
constexpr std::size_t kMaxChannelLength = 32;

bool isBlank(char c) { return c == ' ' || c == '\t'; }

}  // namespace

std::string foldCase(std::string_view text)
{
    std::string out(text);
    // Each byte goes through unsigned char, because std::tolower is undefined for negative values
    // other than EOF.
    for (char& c : out)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

std::string trim(std::string_view text)
{
    std::size_t begin = 0, end = text.size();
    // Besides spaces and tabs, CR and LF are dropped, so a line read together with its line end
    // trims clean.
    while (begin < end && (isBlank(text[begin]) || text[begin] == '\r' || text[begin] == '\n'))
        ++begin;
    while (end > begin && (isBlank(text[end - 1]) || text[end - 1] == '\r' || text[end - 1] == '\n'))
        --end;
    return std::string(text.substr(begin, end - begin));
}

std::vector<std::string> splitOn(std::string_view text, char separator)
{
    std::vector<std::string> parts;
    std::size_t start = 0;
    // Using <= lets the piece after the last separator be taken. Empty pieces are skipped, so
    // "a,,b," gives {"a","b"} and "" gives nothing.
    while (start <= text.size()) {
        std::size_t stop = text.find(separator, start);
        if (stop == std::string_view::npos)
            stop = text.size();
        if (stop > start)
            parts.emplace_back(text.substr(start, stop - start));
        start = stop + 1;
    }
    return parts;
}

bool parseNumber(std::string_view text, long long min, long long max, long long& out)
{
    // At most 18 characters keeps the magnitude below 10^18, so the digit loop cannot overflow
    // long long.
    if (text.empty() || text.size() > 18)
        return false;
    bool negative = text[0] == '-';
    std::size_t i = negative ? 1 : 0;
    // A lone "-" is refused; a leading "+" or blank fails the digit test below.
    if (i == text.size())
        return false;
    long long value = 0;
    for (; i < text.size(); ++i) {
        if (!std::isdigit(static_cast<unsigned char>(text[i])))
            return false;
        value = value * 10 + (text[i] - '0');
    }
    if (negative)
        value = -value;
    if (value < min || value > max)
        return false;
    out = value;
    return true;
}

bool splitAssignment(std::string_view line, std::string& key, std::string& value)
{
    std::size_t equals = line.find('=');
    if (equals == std::string_view::npos)
        return false;
    key = trim(line.substr(0, equals));
    value = trim(line.substr(equals + 1));
    return !key.empty();
}

bool isValidNick(std::string_view nick)
{
    // Length must be 1 to 15 and the first character a letter; e.g. "9lives" fails while "Ana_9"
    // passes.
    if (nick.empty() || nick.size() > kMaxNickLength || !std::isalpha(static_cast<unsigned char>(nick[0])))
        return false;
    for (char c : nick) {
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '-')
            return false;
    }
    return true;
}

bool isValidChannelName(std::string_view name)
{
    if (name.size() < 2 || name.size() > kMaxChannelLength || name[0] != '#')
        return false;
    for (char c : name) {
        auto u = static_cast<unsigned char>(c);
        // Control bytes, space, comma, DEL and ':' are refused, while bytes of 128 and up pass;
        // e.g. "#a:b" fails.
        if (u <= ' ' || u == ',' || u == 127 || c == ':')
            return false;
    }
    return true;
}

}  // namespace chatd

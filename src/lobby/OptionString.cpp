/*
 * Reads and writes the space-separated "CODE=value" option strings. OptionReader moves a single
 * cursor, pos_, through a view of the text. next skips words without '=' and reads quoted values
 * only for codes listed as quoted. nextWord and nextNumber take the next word whatever it holds,
 * so mixing the two styles shares one position. OptionWriter appends fixed-size items until one
 * fails, then stays full.
 */
#include "lobby/OptionString.h"

#include <climits>
#include <cstdio>

namespace tavlo {
namespace {

constexpr char kQuote = '\'';

// The %.*s precision takes an int, so longer lengths are capped at INT_MAX.
int printable(std::size_t length) { return length > INT_MAX ? INT_MAX : static_cast<int>(length); }

// A single message formatted into an item buffer, "" when it did not fit.
std::string fitted(const char* item, int length)
{
    // A negative snprintf result, or one that reached the buffer size and was therefore truncated,
    // gives an empty string.
    return length > 0 && static_cast<std::size_t>(length) < kOptionItemSize ? std::string(item, length)
                                                                            : std::string();
}

}  // namespace

// Compares at most kOptionCodeLength characters and treats the end of either view as a NUL. With a
// limit of 4, key "ABCDEF" matches code "ABCD", but key "ABC" does not match code "AB".
bool keyMatches(std::string_view key, std::string_view code)
{
    for (std::size_t i = 0; i < kOptionCodeLength; ++i) {
        const char k = i < key.size() ? key[i] : '\0';
        const char c = i < code.size() ? code[i] : '\0';
        if (k != c)
            return false;
        if (c == '\0')
            return true;
    }
    return true;
}

std::optional<std::size_t> findCode(std::string_view key, std::span<const std::string_view> codes)
{
    for (std::size_t i = 0; i < codes.size(); ++i)
        if (keyMatches(key, codes[i]))
            return i;
    return std::nullopt;
}

std::optional<std::int32_t> optionNumber(std::string_view value)
{
    // Reads only leading digits: "12x" gives 12, "" and "x" give 0, and a value above INT32_MAX
    // gives nullopt.
    std::int64_t number = 0;
    for (const char c : value) {
        if (c < '0' || c > '9')
            break;
        number = number * 10 + (c - '0');
        if (number > INT32_MAX)
            return std::nullopt;
    }
    return static_cast<std::int32_t>(number);
}

bool splitSender(std::string_view text, std::string_view& sender, std::string_view& payload)
{
    // Splits at the first space: "bob A=1" gives sender "bob" and payload "A=1". With no space,
    // the payload is empty; a leading space gives an empty sender and false.
    const std::size_t space = text.find(' ');
    sender = text.substr(0, space);
    payload = text.substr(space == std::string_view::npos ? text.size() : space + 1);
    return !sender.empty();
}

OptionReader::OptionReader(std::string_view text, std::span<const std::string_view> quotedCodes)
    : text_(text), quotedCodes_(quotedCodes)
{
}

std::size_t OptionReader::wordEnd(std::size_t from) const
{
    const std::size_t space = text_.find(' ', from);
    return space == std::string_view::npos ? text_.size() : space;
}

bool OptionReader::isQuoted(std::string_view key) const
{
    return findCode(key, quotedCodes_).has_value();
}

bool OptionReader::next(OptionItem& item)
{
    while (pos_ < text_.size()) {
        if (text_[pos_] == ' ') {
            ++pos_;
            continue;
        }
        const std::size_t start = pos_;
        const std::size_t end = wordEnd(start);
        const std::size_t equals = text_.find('=', start);
        if (equals == std::string_view::npos || equals >= end) {
            pos_ = end;
            continue;
        }
        const std::string_view key = text_.substr(start, equals - start);
        std::size_t valueStart = equals + 1;
        std::size_t valueEnd = end;
        pos_ = end;
        // A quoted value may hold spaces. From "N='a b' X=1" the reader takes "a b" and resumes at
        // the space after the closing quote. With no closing quote, the item is dropped and
        // reading goes on after the opening word.
        if (valueStart < text_.size() && text_[valueStart] == kQuote && isQuoted(key)) {
            while (valueStart < text_.size() && text_[valueStart] == kQuote)
                ++valueStart;
            const std::size_t close = text_.find(kQuote, valueStart);
            if (close == std::string_view::npos)
                continue;
            valueEnd = close;
            pos_ = wordEnd(close);
        }
        // Empty keys and empty values yield nothing, so "=5" and "A=" are skipped.
        if (key.empty() || valueEnd <= valueStart)
            continue;
        item = {key, text_.substr(valueStart, valueEnd - valueStart)};
        return true;
    }
    return false;
}

bool OptionReader::nextWord(OptionItem& item)
{
    while (pos_ < text_.size() && text_[pos_] == ' ')
        ++pos_;
    if (pos_ >= text_.size())
        return false;
    // A word without '=' comes back whole as the key, with an empty value.
    const std::string_view word = text_.substr(pos_, wordEnd(pos_) - pos_);
    pos_ += word.size();
    const std::size_t equals = word.find('=');
    item.key = word.substr(0, equals);
    item.value = word.substr(equals == std::string_view::npos ? word.size() : equals + 1);
    return true;
}

std::optional<std::int32_t> OptionReader::nextNumber()
{
    OptionItem word;
    // The word is consumed even when it gives nullopt.
    if (!nextWord(word) || word.value.empty())
        return std::nullopt;
    return optionNumber(word.value);
}

void OptionWriter::append(const char* item, int length)
{
    // Once an item fails, because it was truncated or would pass capacity_, full_ stays set. Later
    // items are then dropped even if they would fit.
    if (full_ || length < 0 || static_cast<std::size_t>(length) >= kOptionItemSize ||
        text_.size() + static_cast<std::size_t>(length) > capacity_) {
        full_ = true;
        return;
    }
    text_.append(item, static_cast<std::size_t>(length));
}

void OptionWriter::add(std::string_view code, std::int32_t value)
{
    char item[kOptionItemSize];
    append(item, std::snprintf(item, sizeof item, "%.*s=%d ", printable(code.size()), code.data(), value));
}

void OptionWriter::addText(std::string_view code, std::string_view text)
{
    // An empty text writes nothing here, whereas addQuoted writes "CODE='' " for it.
    if (text.empty())
        return;
    char item[kOptionItemSize];
    append(item, std::snprintf(item, sizeof item, "%.*s=%.*s ", printable(code.size()), code.data(),
                               printable(text.size()), text.data()));
}

void OptionWriter::addQuoted(std::string_view code, std::string_view text)
{
    char item[kOptionItemSize];
    append(item, std::snprintf(item, sizeof item, "%.*s='%.*s' ", printable(code.size()), code.data(),
                               printable(text.size()), text.data()));
}

std::string singleOption(std::string_view code, std::int32_t value)
{
    char item[kOptionItemSize];
    return fitted(item, std::snprintf(item, sizeof item, "%.*s=%d", printable(code.size()), code.data(), value));
}

std::string singleQuotedOption(std::string_view code, std::string_view text)
{
    char item[kOptionItemSize];
    return fitted(item, std::snprintf(item, sizeof item, "%.*s='%.*s'", printable(code.size()), code.data(),
                                      printable(text.size()), text.data()));
}

}  // namespace tavlo

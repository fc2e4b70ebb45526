#pragma once

#include "net/ServerConnection.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace tavlo {

// The payload of `gameopt` for the strategy games: items CODE=VALUE, each followed by one space.
//
//   string = { item " " }          a single message is one item without the space
//   item   = key "=" value
//   value  = bytes up to the next space, or, for a quoted code, "'" text "'" (text may hold spaces)
//
// A code names a key by the key's first four characters, so "SIDEX" is read as SIDE, while a
// key shorter than its code ("SID") names nothing.
inline constexpr std::size_t kOptionCodeLength = 4;
// An item is formatted within this many bytes, its terminator included.
inline constexpr std::size_t kOptionItemSize = 200;
// A full string still fits the outbound line "gameopt <target> :<string>\r\n" for the longest
// target name.
inline constexpr std::size_t kMaxOptionStringLength = ServerConnection::kOutLineSize - 1 - (sizeof "gameopt " - 1) -
                                                      ServerConnection::kMaxIdentityLength - (sizeof " :" - 1) -
                                                      (sizeof "\r\n" - 1);

struct OptionItem {
    std::string_view key;
    std::string_view value;
};

// Whether `key` names `code`: their first kOptionCodeLength characters agree, the end of the
// shorter one counting as a character.
bool keyMatches(std::string_view key, std::string_view code);
// The index of the first code that `key` names.
std::optional<std::size_t> findCode(std::string_view key, std::span<const std::string_view> codes);

// A numeric value: its leading decimal digits, 0 when it has none; nothing when the digits do
// not fit a signed 32-bit number.
std::optional<std::int32_t> optionNumber(std::string_view value);

// A received option text "sender payload": false when there is no sender.
bool splitSender(std::string_view text, std::string_view& sender, std::string_view& payload);

// Reads an option string without ever looking past its end.
class OptionReader {
public:
    // Values of `quotedCodes` are read as quoted text when they start with a quote.
    explicit OptionReader(std::string_view text, std::span<const std::string_view> quotedCodes = {});

    // The next well-formed item. Skipped on the way: words without `=`, items with an empty key
    // or an empty value, and quoted values whose quote never closes.
    bool next(OptionItem& item);
    // The next space-delimited word split at its first `=` (an empty value when it has none),
    // for strings read by position. False when the text is used up.
    bool nextWord(OptionItem& item);
    // The number of the next word's value; nothing when the words are used up, or the value is
    // empty or too large.
    std::optional<std::int32_t> nextNumber();

private:
    std::size_t wordEnd(std::size_t from) const;
    bool isQuoted(std::string_view key) const;

    std::string_view text_;
    std::span<const std::string_view> quotedCodes_;
    std::size_t pos_ = 0;
};

// Builds a full option string within a byte budget. Once an item does not fit, neither it nor
// any later item is written, so that a string read back by position never has a gap.
class OptionWriter {
public:
    explicit OptionWriter(std::size_t capacity = kMaxOptionStringLength) : capacity_(capacity) {}

    void add(std::string_view code, std::int32_t value);
    // A value text as it stands; left out when it is empty.
    void addText(std::string_view code, std::string_view text);
    // CODE='text'.
    void addQuoted(std::string_view code, std::string_view text);

    const std::string& text() const { return text_; }

private:
    void append(const char* item, int length);

    std::size_t capacity_;
    std::string text_;
    bool full_ = false;
};

// A single-item message "CODE=value" (no trailing space).
std::string singleOption(std::string_view code, std::int32_t value);
// A single-item message "CODE='text'"; "" when it does not fit an item.
std::string singleQuotedOption(std::string_view code, std::string_view text);

}  // namespace tavlo

/*
 * Reads a received "sender code ... 'value'" text into a typed message and its sender.
 * parseLarkspurMessage takes the sender as the first space-delimited word and the code as the next
 * word, which must appear in kLarkspurCodes. It then takes the text between the first two quotes
 * after the code and passes it to the reader at the code's index in kReaders. Each reader pulls
 * colon-separated fields through one FieldReader and converts digit fields to bounded numbers. A
 * message with a field missing or left over is refused, and the result must also pass
 * isValidMessage.
 */
#include "lobby/larkspur/LarkspurMessages.h"

#include <algorithm>
#include <cstdint>

namespace tavlo {
namespace {

constexpr char kQuote = '\'';
// The most fields a value has: a user and a full site of names and tokens.
constexpr std::size_t kMaxFields = 11;

// The value's fields, read front to back; asking past the last one gives nothing.
class FieldReader {
public:
    explicit FieldReader(std::string_view value) : value_(value) {}

    // Gives the text up to the next colon, or to the end for the last field, so "a::b" gives "a",
    // "", "b" and an empty value gives one empty field. Once a field with no colon after it is
    // read, done_ stays set and every later call gives nothing.
    std::optional<std::string_view> next()
    {
        if (done_)
            return std::nullopt;
        const std::size_t colon = value_.find(':', pos_);
        const std::size_t end = colon == std::string_view::npos ? value_.size() : colon;
        const std::string_view field = value_.substr(pos_, end - pos_);
        done_ = colon == std::string_view::npos;
        pos_ = done_ ? value_.size() : colon + 1;
        return field;
    }
    std::optional<std::string> name()
    {
        const auto field = next();
        return field ? std::optional<std::string>(*field) : std::nullopt;
    }
    // Decimal digits only, up to `maximum`.
    std::optional<std::int64_t> number(std::int64_t maximum)
    {
        const auto field = next();
        if (!field || field->empty())
            return std::nullopt;
        std::int64_t number = 0;
        for (const char c : *field) {
            if (c < '0' || c > '9')
                return std::nullopt;
            number = number * 10 + (c - '0');
            if (number > maximum)
                return std::nullopt;
        }
        return number;
    }
    std::optional<int> smallNumber()
    {
        // The bound keeps the value within a 32-bit int.
        const auto read = number(INT32_MAX);
        return read ? std::optional<int>(static_cast<int>(*read)) : std::nullopt;
    }
    bool atEnd() const { return done_; }

private:
    std::string_view value_;
    std::size_t pos_ = 0;
    bool done_ = false;
};

// The reader is at its end only after reading a field with no colon after it. So "bob:" read as a
// JoinRequest leaves an empty field unread and is refused.
template <typename T>
std::optional<LarkspurMessage> finished(FieldReader& fields, T message)
{
    if (!fields.atEnd())
        return std::nullopt;
    return LarkspurMessage(std::move(message));
}

// After the user come name:token pairs until the last field. "al:al:3:bo" is refused because the
// token after "bo" is missing. A lone "al" gives no players here and is rejected later by
// isValidMessage.
std::optional<LarkspurMessage> readPlayerList(FieldReader& fields)
{
    PlayerList list;
    const auto user = fields.name();
    if (!user)
        return std::nullopt;
    list.user = *user;
    while (!fields.atEnd()) {
        const auto name = fields.name();
        const auto token = fields.smallNumber();
        if (!name || !token)
            return std::nullopt;
        list.players.push_back({*name, *token});
    }
    return list;
}

template <typename T>
std::optional<LarkspurMessage> readName(FieldReader& fields)
{
    const auto name = fields.name();
    return name ? finished(fields, T{*name}) : std::nullopt;
}

// All three fields are read before checking, so any missing or non-numeric one refuses the whole
// message.
template <typename T>
std::optional<LarkspurMessage> readUserPlayerToken(FieldReader& fields)
{
    const auto user = fields.name();
    const auto player = fields.name();
    const auto token = fields.smallNumber();
    if (!user || !player || !token)
        return std::nullopt;
    return finished(fields, T{*user, *player, *token});
}

std::optional<LarkspurMessage> readTokenRefusal(FieldReader& fields)
{
    const auto player = fields.name();
    const auto token = fields.smallNumber();
    if (!player || !token)
        return std::nullopt;
    return finished(fields, TokenRefusal{*player, *token});
}

std::optional<LarkspurMessage> readOptionMask(FieldReader& fields)
{
    // The UINT32_MAX bound makes the cast to uint32_t keep the value exactly.
    const auto mask = fields.number(UINT32_MAX);
    return mask ? finished(fields, OptionMask{static_cast<std::uint32_t>(*mask)}) : std::nullopt;
}

std::optional<LarkspurMessage> readOptionRowChange(FieldReader& fields)
{
    const auto row = fields.smallNumber();
    const auto state = fields.smallNumber();
    // Only 0 and 1 are states; the row's range is left to isValidMessage.
    if (!row || !state || *state > 1)
        return std::nullopt;
    return finished(fields, OptionRowChange{*row, *state == 1});
}

std::optional<LarkspurMessage> readTurnTimeout(FieldReader& fields)
{
    const auto seconds = fields.smallNumber();
    return seconds ? finished(fields, TurnTimeout{*seconds}) : std::nullopt;
}

using ValueReader = std::optional<LarkspurMessage> (*)(FieldReader&);

// In the order of kLarkspurCodes.
constexpr std::array<ValueReader, kLarkspurCodes.size()> kReaders = {
    readName<JoinRequest>, readName<HostReply>, readPlayerList, readOptionMask, readOptionRowChange,
    readTurnTimeout, readName<HostIdentity>, readUserPlayerToken<TokenRequest>, readUserPlayerToken<TokenSet>,
    readTokenRefusal};

// Runs from `start` to the next space or the end; find gives npos when there is no space, and min
// clamps it to the size.
std::string_view wordAt(std::string_view text, std::size_t start)
{
    return text.substr(start, std::min(text.find(' ', start), text.size()) - start);
}

}  // namespace

// text = sender " " code [ anything ] "'" value "'" [ anything ]
// The code is the second word; the value runs from the first quote after the code to the next.
std::optional<ReceivedLarkspurMessage> parseLarkspurMessage(std::string_view text)
{
    const std::string_view sender = wordAt(text, 0);
    // An empty sender means the text starts with a space. A sender as long as the text has no
    // space after it, so there is no code. This also keeps codeStart within the text for wordAt.
    if (sender.empty() || sender.size() >= text.size())
        return std::nullopt;
    const std::size_t codeStart = sender.size() + 1;
    const std::string_view code = wordAt(text, codeStart);
    const auto known = std::find(kLarkspurCodes.begin(), kLarkspurCodes.end(), code);
    if (known == kLarkspurCodes.end())
        return std::nullopt;
    // Searching from after the code lets anything, such as " = ", sit between the code and the
    // value.
    const std::size_t open = text.find(kQuote, codeStart + code.size());
    if (open == std::string_view::npos)
        return std::nullopt;
    const std::size_t close = text.find(kQuote, open + 1);
    if (close == std::string_view::npos)
        return std::nullopt;
    const std::string_view value = text.substr(open + 1, close - open - 1);
    // Caps the fields before reading: ten colons (eleven fields) pass, eleven colons are refused.
    if (static_cast<std::size_t>(std::count(value.begin(), value.end(), ':')) >= kMaxFields)
        return std::nullopt;
    FieldReader fields(value);
    // The code's position picks its reader, so kReaders must stay in the order of kLarkspurCodes.
    auto message = kReaders[static_cast<std::size_t>(known - kLarkspurCodes.begin())](fields);
    if (!message || !isValidMessage(*message))
        return std::nullopt;
    // The sender is copied because `text` is only a view.
    return ReceivedLarkspurMessage{std::string(sender), std::move(*message)};
}

}  // namespace tavlo

#include "lobby/larkspur/LarkspurMessages.h"

#include <climits>
#include <cstdio>

namespace tavlo {
namespace {

// Builds a value field by field; a name that would end its field or the value early spoils it.
class ValueBuilder {
public:
    void name(std::string_view text)
    {
        if (text.find_first_of("':\r\n") != std::string_view::npos)
            spoiled_ = true;
        separate();
        value_.append(text);
    }
    void number(long long number)
    {
        separate();
        value_.append(std::to_string(number));
    }
    bool spoiled() const { return spoiled_; }
    const std::string& value() const { return value_; }

private:
    void separate()
    {
        if (started_)
            value_.push_back(':');
        started_ = true;
    }

    std::string value_;
    bool started_ = false;
    bool spoiled_ = false;
};

struct Fields {
    ValueBuilder& out;
    void operator()(const JoinRequest& m) const { out.name(m.name); }
    void operator()(const HostReply& m) const { out.name(m.host); }
    void operator()(const PlayerList& m) const
    {
        out.name(m.user);
        for (const PlayerToken& player : m.players) {
            out.name(player.name);
            out.number(player.token);
        }
    }
    void operator()(const OptionMask& m) const { out.number(m.mask); }
    void operator()(const OptionRowChange& m) const
    {
        out.number(m.row);
        out.number(m.set ? 1 : 0);
    }
    void operator()(const TurnTimeout& m) const { out.number(m.seconds); }
    void operator()(const HostIdentity& m) const { out.name(m.host); }
    void operator()(const TokenRequest& m) const
    {
        out.name(m.user);
        out.name(m.player);
        out.number(m.token);
    }
    void operator()(const TokenSet& m) const
    {
        out.name(m.user);
        out.name(m.player);
        out.number(m.token);
    }
    void operator()(const TokenRefusal& m) const
    {
        out.name(m.player);
        out.number(m.token);
    }
};

}  // namespace

std::string formatLarkspurMessage(const LarkspurMessage& message)
{
    if (!isValidMessage(message))
        return {};
    ValueBuilder builder;
    std::visit(Fields{builder}, message);
    if (builder.spoiled())
        return {};
    const std::string_view code = kLarkspurCodes[message.index()];
    const std::string& value = builder.value();
    char text[kLarkspurMessageSize];
    const int length = std::snprintf(text, sizeof text, "%.*s = '%.*s'\r\n", static_cast<int>(code.size()),
                                     code.data(), value.size() > INT_MAX ? INT_MAX : static_cast<int>(value.size()),
                                     value.data());
    if (length < 0 || static_cast<std::size_t>(length) >= sizeof text)
        return {};
    return std::string(text, static_cast<std::size_t>(length));
}

}  // namespace tavlo

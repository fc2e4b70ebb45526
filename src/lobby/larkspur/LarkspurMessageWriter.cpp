/*
 * Formats a message as "code = 'value'" plus CR LF. The message must first pass isValidMessage.
 * The Fields visitor then writes each alternative's fields through a ValueBuilder, in the order
 * the reader expects them. A text that does not fit below kLarkspurMessageSize gives "".
 */
#include "lobby/larkspur/LarkspurMessages.h"

namespace tavlo {
namespace {

// Builds a value field by field.
class ValueBuilder {
public:
    void name(std::string_view text)
    {
        separate();
        value_.append(text);
    }
    void number(long long number)
    {
        separate();
        value_.append(std::to_string(number));
    }
    const std::string& value() const { return value_; }

private:
    // Puts a colon before every field but the first, so name("al") then number(3) gives "al:3".
    void separate()
    {
        if (started_)
            value_.push_back(':');
        started_ = true;
    }

    std::string value_;
    bool started_ = false;
};

struct Fields {
    ValueBuilder& out;
    void operator()(const JoinRequest& m) const { out.name(m.name); }
    void operator()(const HostReply& m) const { out.name(m.host); }
    // The user comes first, then a name and token for each player, matching the pairs
    // readPlayerList expects.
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
        // The reader accepts only 0 and 1 as the state.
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
    // An invalid message gives "", which PanelCore's send and sendTo never send.
    if (!isValidMessage(message))
        return {};
    ValueBuilder builder;
    std::visit(Fields{builder}, message);
    // message.index() picks the code, which relies on the variant's alternatives being in the
    // order of kLarkspurCodes.
    std::string text(kLarkspurCodes[message.index()]);
    text += " = '";
    text += builder.value();
    text += "'\r\n";
    // The terminator of the fixed buffer the message is formatted in counts against it.
    return text.size() < kLarkspurMessageSize ? text : std::string();
}

}  // namespace tavlo

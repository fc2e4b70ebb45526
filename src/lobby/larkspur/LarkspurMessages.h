#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace tavlo {

// The board game's lobby messages, each carried as one `gameopt` payload:
//
//   message = code " = '" value "'" CR LF
//   value   = field { ":" field }
//
// Names travel unquoted inside the value, so a name can never hold a quote or a colon.

// mRTJ, joiner to channel: let me in.
struct JoinRequest {
    std::string name;
    bool operator==(const JoinRequest&) const = default;
};
// mHRP, host to the joiner: the host's answer.
struct HostReply {
    std::string host;
    bool operator==(const HostReply&) const = default;
};
struct PlayerToken {
    std::string name;
    int token = 0;
    bool operator==(const PlayerToken&) const = default;
};
// mPLN: a site's players with their tokens, the user itself first.
struct PlayerList {
    std::string user;
    std::vector<PlayerToken> players;
    bool operator==(const PlayerList&) const = default;
};
// mOPT, host to the joiner: the whole option mask.
struct OptionMask {
    std::uint32_t mask = 0;
    bool operator==(const OptionMask&) const = default;
};
// mIOP, host to channel: one check-list row set or cleared.
struct OptionRowChange {
    int row = 0;
    bool set = false;
    bool operator==(const OptionRowChange&) const = default;
};
// mTMO, host to channel or the joiner: the turn timeout in seconds.
struct TurnTimeout {
    int seconds = 0;
    bool operator==(const TurnTimeout&) const = default;
};
// mHIC, host to the joiner: who hosts.
struct HostIdentity {
    std::string host;
    bool operator==(const HostIdentity&) const = default;
};
// mRTK, joiner to host: a token asked for a player of the joiner's site.
struct TokenRequest {
    std::string user;
    std::string player;
    int token = 0;
    bool operator==(const TokenRequest&) const = default;
};
// mSTK, host to channel: a player of a user's site now holds a token.
struct TokenSet {
    std::string user;
    std::string player;
    int token = 0;
    bool operator==(const TokenSet&) const = default;
};
// mTRR, host to the asking user: the token is taken.
struct TokenRefusal {
    std::string player;
    int token = 0;
    bool operator==(const TokenRefusal&) const = default;
};

// The alternatives in the order of kLarkspurCodes.
using LarkspurMessage = std::variant<JoinRequest, HostReply, PlayerList, OptionMask, OptionRowChange, TurnTimeout,
                                     HostIdentity, TokenRequest, TokenSet, TokenRefusal>;

inline constexpr std::array<std::string_view, std::variant_size_v<LarkspurMessage>> kLarkspurCodes = {
    "mRTJ", "mHRP", "mPLN", "mOPT", "mIOP", "mTMO", "mHIC", "mRTK", "mSTK", "mTRR"};

// Each message is formatted within this many bytes, its terminator included.
inline constexpr std::size_t kLarkspurMessageSize = 512;

// Whether a message keeps the rules its readers rely on: names present, within their bounds
// and free of quotes, colons, line breaks and NULs, a site of one to kMaxSitePlayers players starting with the user and naming no player
// twice, tokens, rows and timeouts that exist. Messages that break them are never sent and
// never applied.
bool isValidMessage(const LarkspurMessage& message);

// The text to send, CR LF included; "" when the message is not valid.
std::string formatLarkspurMessage(const LarkspurMessage& message);

struct ReceivedLarkspurMessage {
    std::string sender;
    LarkspurMessage message;
    bool operator==(const ReceivedLarkspurMessage&) const = default;
};

// A received "sender payload" text. Nothing for a text without a sender or a known code,
// without both quotes, with a field missing, left over or not a number where one belongs, or
// for a message that is not valid. Never reads outside `text`.
std::optional<ReceivedLarkspurMessage> parseLarkspurMessage(std::string_view text);

}  // namespace tavlo

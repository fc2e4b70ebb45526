/*
 * Generates deterministic synthetic server traffic for the benchmark: channel messages, a channel
 * list and NAMES replies. Every value that varies is derived from the item index through
 * scrambled, and names are assembled from syllables by syllableName, so the same arguments always
 * produce the same bytes. Each generator also fills in the line and item counts that the benchmark
 * divides by.
 */
#include "BurstText.h"

#include <array>
#include <string_view>

namespace tavlo::bench {
namespace {

constexpr std::array<std::string_view, 16> kWords = {
    "ready",  "rush",   "north", "gold",  "again", "castle", "tonight", "anyone",
    "league", "ladder", "map",   "scout", "team",  "good",   "game",    "rematch",
};
constexpr std::array<std::string_view, 8> kSyllables = {"kor", "vel", "an", "dri", "mos", "ta", "lun", "esh"};
constexpr std::size_t kMessageLength = 150;
constexpr std::size_t kNamesLineLength = 400;
constexpr int kSenders = 5000;

// A word built from `n`, so that neighbouring numbers give unrelated names.
std::string syllableName(unsigned n, int syllables)
{
    std::string name;
    // Reads n in base 8 and takes one syllable per digit, lowest digit first; e.g. n = 10 with 2
    // syllables picks indices 2 then 1, giving "anvel".
    for (int i = 0; i < syllables; ++i, n /= kSyllables.size())
        name += kSyllables[n % kSyllables.size()];
    return name;
}

unsigned scrambled(int n) { return static_cast<unsigned>(n) * 2654435761u; }

}  // namespace

Burst messageBurst(int messages, const std::string& channel)
{
    Burst burst;
    burst.bytes.reserve(static_cast<std::size_t>(messages) * (kMessageLength + 8));
    for (int n = 0; n < messages; ++n) {
        // Senders repeat across messages. The nickname ends in the sender number, so different
        // senders never share a nickname.
        const unsigned sender = scrambled(n) % kSenders;
        const std::string nick = syllableName(sender, 2 + static_cast<int>(sender % 3)) + std::to_string(sender);
        const std::size_t start = burst.bytes.size();
        burst.bytes += ":" + nick + "!u" + std::to_string(sender) + "@host" + std::to_string(sender % 97) +
                       ".example PRIVMSG " + channel + " :message " + std::to_string(n);
        // Words are appended until the line reaches 143 bytes. The longest word adds 8, so a line
        // stays at most 150 bytes before the CRLF, within the reserve of 158 per message, unless
        // the header alone is already longer.
        for (unsigned word = scrambled(n); burst.bytes.size() - start < kMessageLength - 7; word = word * 33 + 7) {
            burst.bytes += ' ';
            burst.bytes += kWords[(word >> 8) % kWords.size()];
        }
        burst.bytes += "\r\n";
    }
    burst.lines = burst.items = messages;
    return burst;
}

Burst channelListBurst(int channels, const std::string& nickname)
{
    Burst burst;
    const std::string prefix = std::string(":") + kServerName;
    burst.bytes = prefix + " 321 " + nickname + " Channel :Users  Name\r\n";
    for (int n = 0; n < channels; ++n) {
        const unsigned mix = scrambled(n);
        // One channel in ten gets 1 to 500 users; the rest get 1 to 40.
        const unsigned users = (mix >> 7) % (n % 10 == 0 ? 500 : 40) + 1;
        burst.bytes += prefix + " 322 " + nickname + " #" + syllableName(mix >> 3, 1 + n % 4) + std::to_string(n) +
                       " " + std::to_string(users) + " :" + std::string(kWords[mix % kWords.size()]) + " " +
                       std::string(kWords[(mix >> 4) % kWords.size()]) + "\r\n";
    }
    burst.bytes += prefix + " 323 " + nickname + " :End of /LIST\r\n";
    burst.lines = channels + 2;
    burst.items = channels;
    return burst;
}

Burst namesBurst(int nicknames, const std::string& nickname, const std::string& channel)
{
    Burst burst;
    const std::string head = std::string(":") + kServerName + " 353 " + nickname + " = " + channel + " :";
    std::string line = head + "@" + nickname;
    for (int n = 1; n < nicknames; ++n) {
        const unsigned mix = scrambled(n);
        // A name is added to the current line only while it is at most 380 bytes long, so each 353
        // line ends a little past that; the client's own name always opens the first line.
        if (line.size() > kNamesLineLength - 20) {
            burst.bytes += line + "\r\n";
            ++burst.lines;
            line = head;
        } else {
            line += ' ';
        }
        if (mix % 50 == 0)
            line += mix % 100 == 0 ? '@' : '+';
        line += syllableName(mix >> 5, 1 + n % 3) + std::to_string(n);
    }
    burst.bytes += line + "\r\n";
    burst.bytes += std::string(":") + kServerName + " 366 " + nickname + " " + channel + " :End of /NAMES list.\r\n";
    burst.lines += 2;
    burst.items = nicknames;
    return burst;
}

}  // namespace tavlo::bench

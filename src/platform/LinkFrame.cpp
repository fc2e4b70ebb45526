/*
 * Builds and parses the frames of a conversation. Each encoder assembles a body with the
 * big-endian helpers and wraps it in frame(), which prepends the 4-byte length and the kind byte.
 * Each decoder takes a body already cut out by the reader and checks its size and flag bytes
 * before filling its output.
 */
#include "platform/LinkFrame.h"

namespace tavlo {
namespace {

void putU32(std::string& out, std::uint32_t value)
{
    // Writes the most significant byte first; e.g. 0x01020304 becomes the bytes 01 02 03 04.
    out.push_back(static_cast<char>(value >> 24));
    out.push_back(static_cast<char>(value >> 16));
    out.push_back(static_cast<char>(value >> 8));
    out.push_back(static_cast<char>(value));
}

std::uint32_t getU32(std::string_view in, std::size_t at)
{
    std::uint32_t value = 0;
    // Reads four bytes from at with no bounds check; callers have already checked the body size.
    for (std::size_t i = 0; i < 4; ++i)
        value = (value << 8) | static_cast<unsigned char>(in[at + i]);
    return value;
}

std::string frame(LinkFrameKind kind, std::string_view body)
{
    std::string out;
    out.reserve(kLinkHeaderBytes + body.size());
    // The length counts the body only, not the 5 header bytes.
    putU32(out, static_cast<std::uint32_t>(body.size()));
    out.push_back(static_cast<char>(kind));
    out.append(body);
    return out;
}

bool isFlag(char byte)
{
    // Flag bytes must be exactly 0 or 1; any other value makes the decoder refuse the body.
    return byte == 0 || byte == 1;
}

}  // namespace

bool isKnownLinkFrameKind(std::uint8_t kind)
{
    // Relies on the kinds being numbered 1 to 4 without gaps.
    return kind >= static_cast<std::uint8_t>(LinkFrameKind::Connect)
           && kind <= static_cast<std::uint8_t>(LinkFrameKind::PokeReply);
}

std::string encodeConnect(std::string_view topic)
{
    // An empty topic is refused too, matching decodeConnect.
    if (topic.empty() || topic.size() > kMaxLinkNameBytes)
        return "";
    return frame(LinkFrameKind::Connect, topic);
}

std::string encodeConnectReply(bool accepted)
{
    return frame(LinkFrameKind::ConnectReply, std::string(1, accepted ? 1 : 0));
}

std::string encodePoke(const LinkPokeMessage& poke)
{
    // With an item of at most 255 bytes and data within kMaxLinkPokeDataBytes, the body of at most
    // 10 + 255 + data bytes stays within kMaxLinkBodyBytes.
    if (poke.item.size() > kMaxLinkNameBytes || poke.data.size() > kMaxLinkPokeDataBytes)
        return "";
    std::string body;
    body.reserve(kPokeFixedBytes + poke.item.size() + poke.data.size());
    putU32(body, poke.transaction);
    putU32(body, poke.format);
    // Item length as u16 big-endian; e.g. a 3-byte item writes 00 03.
    body.push_back(static_cast<char>(poke.item.size() >> 8));
    body.push_back(static_cast<char>(poke.item.size()));
    body.append(poke.item);
    body.append(poke.data);
    return frame(LinkFrameKind::Poke, body);
}

std::string encodePokeReply(const LinkPokeReply& reply)
{
    std::string body;
    putU32(body, reply.transaction);
    body.push_back(reply.answer == LinkAnswer::Acknowledged ? 1 : 0);
    return frame(LinkFrameKind::PokeReply, body);
}

bool decodeConnect(std::string_view body, std::string_view& topic)
{
    if (body.empty() || body.size() > kMaxLinkNameBytes)
        return false;
    topic = body;
    return true;
}

bool decodeConnectReply(std::string_view body, bool& accepted)
{
    if (body.size() != 1 || !isFlag(body[0]))
        return false;
    accepted = body[0] == 1;
    return true;
}

bool decodePoke(std::string_view body, LinkPokeMessage& poke)
{
    if (body.size() < kPokeFixedBytes)
        return false;
    const std::size_t itemLength = (static_cast<std::size_t>(static_cast<unsigned char>(body[8])) << 8)
                                   | static_cast<unsigned char>(body[9]);
    // The subtraction cannot underflow after the size check above. E.g. a 12-byte body allows an
    // item of at most 2 bytes.
    if (itemLength > kMaxLinkNameBytes || itemLength > body.size() - kPokeFixedBytes)
        return false;
    poke.transaction = getU32(body, 0);
    poke.format = getU32(body, 4);
    poke.item = body.substr(kPokeFixedBytes, itemLength);
    // Data has no length of its own: it runs to the end of the body and may be empty.
    poke.data = body.substr(kPokeFixedBytes + itemLength);
    return true;
}

bool decodePokeReply(std::string_view body, LinkPokeReply& reply)
{
    // Four bytes of transaction plus one flag byte, and nothing more.
    if (body.size() != 5 || !isFlag(body[4]))
        return false;
    reply.transaction = getU32(body, 0);
    reply.answer = body[4] == 1 ? LinkAnswer::Acknowledged : LinkAnswer::NotProcessed;
    return true;
}

}  // namespace tavlo

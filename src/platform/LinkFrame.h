#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace tavlo {

// Wire format of a local link conversation. Every frame is
//   u32 body length (big-endian) | u8 kind | body
// and the bodies are
//   Connect       topic bytes
//   ConnectReply  u8 accepted (1) or refused (0)
//   Poke          u32 transaction | u32 format | u16 item length | item | data
//   PokeReply     u32 transaction | u8 acknowledged (1) or not processed (0)
// Integers are big-endian. Ending a conversation is closing the socket.
enum class LinkFrameKind : std::uint8_t { Connect = 1, ConnectReply = 2, Poke = 3, PokeReply = 4 };

constexpr std::size_t kLinkHeaderBytes = 5;
// A body above this ends the conversation: a peer cannot make us hold more.
constexpr std::size_t kMaxLinkBodyBytes = 1u << 20;
// Service, topic and item names are short words; a longer one marks a broken or hostile peer.
constexpr std::size_t kMaxLinkNameBytes = 255;
constexpr std::size_t kPokeFixedBytes = 10;
// What a poke's data may hold so that its frame stays within the bound.
constexpr std::size_t kMaxLinkPokeDataBytes = kMaxLinkBodyBytes - kPokeFixedBytes - kMaxLinkNameBytes;

enum class LinkAnswer { Acknowledged, NotProcessed };

struct LinkFrame {
    LinkFrameKind kind = LinkFrameKind::Connect;
    std::string body;
};

struct LinkPokeMessage {
    std::uint32_t transaction = 0;
    std::uint32_t format = 0;
    std::string_view item;
    std::string_view data;
};

struct LinkPokeReply {
    std::uint32_t transaction = 0;
    LinkAnswer answer = LinkAnswer::NotProcessed;
};

bool isKnownLinkFrameKind(std::uint8_t kind);

// Encoders return "" when a field is over its bound.
std::string encodeConnect(std::string_view topic);
std::string encodeConnectReply(bool accepted);
std::string encodePoke(const LinkPokeMessage& poke);
std::string encodePokeReply(const LinkPokeReply& reply);

// Decoders refuse a body whose fields do not fill it exactly. Views point into the body.
bool decodeConnect(std::string_view body, std::string_view& topic);
bool decodeConnectReply(std::string_view body, bool& accepted);
bool decodePoke(std::string_view body, LinkPokeMessage& poke);
bool decodePokeReply(std::string_view body, LinkPokeReply& reply);

}  // namespace tavlo

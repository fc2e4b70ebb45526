#include "net/PasswordEncoding.h"

#include <array>

namespace tavlo {
namespace {

constexpr std::size_t kEncodedLength = 8;
constexpr char kAlphabet[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789./";

}  // namespace

std::string encodePassword(const std::string& text)
{
    const std::size_t used = text.size() < kEncodedLength ? text.size() : kEncodedLength;
    // Byte i is mixed with the byte at used - i; for i = 0 that is the byte just past the used
    // part: the end of a short text, the ninth character of a long one.
    auto byteAt = [&text](std::size_t index) -> unsigned {
        return index < text.size() ? static_cast<unsigned char>(text[index]) : 0u;
    };
    std::array<unsigned, kEncodedLength> mixed{};
    for (std::size_t i = 0; i < used; ++i) {
        const unsigned c = byteAt(i);
        const unsigned d = byteAt(used - i);
        mixed[i] = (c & 1u) ? (((c << 1) & 0xFFu) & d) : (c ^ d);
    }
    std::string encoded(kEncodedLength, ' ');
    for (std::size_t k = 0; k < kEncodedLength; ++k)
        encoded[k] = kAlphabet[mixed[k] & 63u];
    return encoded;
}

}  // namespace tavlo

#include "PasswordEncoder.h"

namespace chatd {
namespace {

constexpr char kAlphabet[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789./";
constexpr std::size_t kEncodedLength = 8;

unsigned char byteAt(std::string_view text, std::size_t index)
{
    return index < text.size() ? static_cast<unsigned char>(text[index]) : 0;
}

}  // namespace

std::string encodePassword(std::string_view text)
{
    std::size_t used = text.size() < kEncodedLength ? text.size() : kEncodedLength;
    unsigned char mixed[kEncodedLength] = {};
    for (std::size_t i = 0; i < used; ++i) {
        // The first position pairs with the byte just past the used part (a ninth character
        // when there is one); the others pair with their mirror inside it.
        unsigned char c = byteAt(text, i);
        unsigned char d = byteAt(text, used - i);
        mixed[i] = (c & 1) ? static_cast<unsigned char>((c << 1) & 0xFF) & d : c ^ d;
    }
    std::string out;
    for (unsigned char m : mixed)
        out += kAlphabet[m & 63];
    return out;
}

}  // namespace chatd

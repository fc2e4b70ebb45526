/*
 * Case folding and nickname keys for matching names. Only ASCII letters fold, so equality,
 * ordering, hashing and the 16-byte prefix all treat every other byte, UTF-8 bytes included, as
 * itself and stay consistent with one another.
 */
#include "chatui/NameKey.h"

#include "platform/TextBounds.h"

namespace tavlo {
namespace {

unsigned char fold(char c)
{
    const auto byte = static_cast<unsigned char>(c);
    return byte >= 'A' && byte <= 'Z' ? static_cast<unsigned char>(byte + ('a' - 'A')) : byte;
}

bool isLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

}  // namespace

std::string_view nickKey(std::string_view name)
{
    // One leading byte that is not an ASCII letter is dropped, whatever it is. So "@nick", "+nick"
    // and "1nick" all key as "nick", and "@@nick" keys as "@nick".
    if (!name.empty() && !isLetter(name.front()))
        name.remove_prefix(1);
    return boundedView(name, kMaxNickLength);
}

bool equalsIgnoringCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (fold(a[i]) != fold(b[i]))
            return false;
    return true;
}

int compareIgnoringCase(std::string_view a, std::string_view b)
{
    const std::size_t common = a.size() < b.size() ? a.size() : b.size();
    for (std::size_t i = 0; i < common; ++i)
        if (fold(a[i]) != fold(b[i]))
            return fold(a[i]) < fold(b[i]) ? -1 : 1;
    // When the common part is equal, the shorter text sorts first, so "ab" comes before "ABc".
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

std::array<std::uint64_t, 2> foldedPrefix(std::string_view text)
{
    std::array<std::uint64_t, 2> prefix{};
    for (std::size_t i = 0; i < 16; ++i)
        prefix[i / 8] = (prefix[i / 8] << 8) | (i < text.size() ? fold(text[i]) : 0u);
    return prefix;
}

std::size_t hashIgnoringCase(std::string_view text)
{
    // FNV-1a over the folded bytes.
    std::size_t hash = 14695981039346656037ull;
    for (char c : text) {
        hash ^= fold(c);
        hash *= 1099511628211ull;
    }
    return hash;
}

bool sameName(std::string_view a, std::string_view b)
{
    return equalsIgnoringCase(nickKey(a), nickKey(b));
}

std::string_view boundedView(std::string_view text, std::size_t maxBytes)
{
    return text.substr(0, utf8CutLength(text, maxBytes));
}

}  // namespace tavlo

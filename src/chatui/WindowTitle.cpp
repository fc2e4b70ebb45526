/*
 * Builds the window title from the product text and, for a named channel, a current-channel prefix
 * and the channel name; `title` is written only on success.
 */
#include "chatui/WindowTitle.h"

#include "platform/StringTable.h"

namespace tavlo {
namespace {

constexpr int kProductTitle = 315;
constexpr int kCurrentChannel = 391;
constexpr std::size_t kTitleLimit = 255;

}  // namespace

bool windowTitle(std::string_view channel, std::string& title)
{
    std::string result;
    if (!loadString(kProductTitle, result))
        return false;
    // Only one leading '#' is dropped, so "##x" shows as "#x".
    if (!channel.empty() && channel.front() == '#')
        channel.remove_prefix(1);
    if (!channel.empty()) {
        std::string prefix;
        if (!loadString(kCurrentChannel, prefix))
            return false;
        result += prefix;
        // A single `&` would mark a mnemonic in a title.
        for (char c : channel) {
            result += c;
            if (c == '&')
                result += '&';
        }
    }
    // The doubled ampersands count toward the limit; a result of exactly 255 characters is
    // refused.
    if (result.size() >= kTitleLimit)
        return false;
    title = std::move(result);
    return true;
}

}  // namespace tavlo

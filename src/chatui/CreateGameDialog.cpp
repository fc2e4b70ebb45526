/*
 * Holds the game-creation dialog's state: it builds the title and the default channel name from
 * string-table formats, and on OK turns the edit texts into a GameChannelRequest. The last
 * accepted minimum and maximum are kept, so a refused field goes back to a value that passed
 * before. The request is filled only when every check passes.
 */
#include "chatui/CreateGameDialog.h"

#include "platform/StringTable.h"
#include "platform/TextBounds.h"

#include <climits>

namespace tavlo {
namespace {

constexpr int kDefaultNameId = 400;
constexpr int kBadMinimumId = 401;
constexpr int kBadMaximumId = 402;
constexpr int kBadDescriptionId = 403;
constexpr int kTitleId = 457;
constexpr std::size_t kNumberTextLimit = 127;

// Returns false only when the format string is missing; the text is formatted into a buffer twice
// the longest string.
bool formatWith(int formatId, const std::string& value, std::string& out)
{
    std::string format;
    if (!loadString(formatId, format))
        return false;
    char text[kMaxStringLength * 2];
    formatBounded(text, sizeof text, format.c_str(), value.c_str());
    out = text;
    return true;
}

}  // namespace

CreateGameDialog::CreateGameDialog(int gameType, const std::string& gameName, const std::string& nickname,
                                   int productMinimum, int productMaximum, std::function<void(int textId)> showError)
    : showError_(std::move(showError)),
      productMinimum_(productMinimum),
      productMaximum_(productMaximum),
      acceptedMin_(productMinimum),
      acceptedMax_(productMaximum),
      minText_(std::to_string(productMinimum)),
      maxText_(std::to_string(productMaximum))
{
    request_.gameType = gameType;
    // When the title's format is missing, the channel name is not formatted, and either failure
    // leaves valid_ false.
    valid_ = formatWith(kTitleId, gameName, title_) && formatWith(kDefaultNameId, nickname, channelName_);
}

// Only decimal digits count, with no sign or spaces. The running value is checked against INT_MAX
// at each step, so "2147483648" is refused. Only the first 127 characters are read.
bool CreateGameDialog::readNumber(const std::string& text, int& value)
{
    const std::string_view digits = std::string_view(text).substr(0, kNumberTextLimit);
    if (digits.empty())
        return false;
    long long number = 0;
    for (char c : digits) {
        if (c < '0' || c > '9')
            return false;
        number = number * 10 + (c - '0');
        if (number > INT_MAX)
            return false;
    }
    value = static_cast<int>(number);
    return true;
}

bool CreateGameDialog::ok()
{
    int minimum = 0;
    // The minimum is checked against the product's minimum only, and the maximum against the
    // product's maximum only.
    if (!readNumber(minText_, minimum) || minimum < productMinimum_) {
        showError_(kBadMinimumId);
        minText_ = std::to_string(acceptedMin_);
        return false;
    }
    // Stored even if the maximum is then refused, so a later revert of the minimum uses this
    // value.
    acceptedMin_ = minimum;
    int maximum = 0;
    if (!readNumber(maxText_, maximum) || maximum > productMaximum_) {
        showError_(kBadMaximumId);
        maxText_ = std::to_string(acceptedMax_);
        return false;
    }
    acceptedMax_ = maximum;
    if (description_.size() > GameChannelRequest::kDescriptionLimit) {
        showError_(kBadDescriptionId);
        return false;
    }
    // The name is cut to 16 bytes, while a description that is too long is refused.
    request_.channelName = boundedText(channelName_, GameChannelRequest::kNameLimit);
    request_.description = description_;
    request_.minPlayers = minimum;
    request_.maxPlayers = maximum;
    return true;
}

}  // namespace tavlo

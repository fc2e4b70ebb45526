#pragma once

#include "lobby/LobbyHost.h"

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace tavlo::test {

// A lobby host that records what a panel sends and shows, with a user list of `users` users.
class FakeLobbyHost : public LobbyHost {
public:
    // Each send as the option text for the channel, "nick <- text" for one user, or "STARTG".
    std::vector<std::string> sent;
    // Each box as "caption: text".
    std::vector<std::string> boxes;
    std::map<std::string, int, std::less<>> bitmaps;
    std::map<std::string, std::uint32_t, std::less<>> colours;
    std::map<std::string, std::string, std::less<>> shortTexts;
    std::set<std::string, std::less<>> operators;
    int users = 1;
    int missingStrings = 0;
    std::string folder;
    bool chatControlsDisabled = false;
    // Registry keys of the installed products by their number.
    std::map<std::int32_t, std::string> productKeys;

    void sendOptions(const std::string& options) override { sent.push_back(options); }
    void sendOptionsTo(const std::string& nickname, const std::string& options) override
    {
        sent.push_back(nickname + " <- " + options);
    }
    void sendStartRequest() override { sent.push_back("STARTG"); }
    int userCount() const override { return users; }
    bool isOperator(std::string_view nickname) const override { return operators.contains(nickname); }
    void setUserBitmap(std::string_view nickname, int bitmapId) override { bitmaps[std::string(nickname)] = bitmapId; }
    void setUserColour(std::string_view nickname, std::uint32_t colour) override
    {
        colours[std::string(nickname)] = colour;
    }
    void setUserShortText(std::string_view nickname, const std::string& text) override
    {
        shortTexts[std::string(nickname)] = text;
    }
    void disableChatControls() override { chatControlsDisabled = true; }
    int box(const std::string& text, const std::string& caption, MessageIcon, MessageButtons) override
    {
        boxes.push_back(caption + ": " + text);
        return DialogAnswer::Ok;
    }
    void stringResourcesMissing() override { ++missingStrings; }
    std::string gameFolder() const override { return folder; }
    bool findProductKey(std::int32_t sku, std::string& registryKey) const override
    {
        const auto found = productKeys.find(sku);
        if (found == productKeys.end())
            return false;
        registryKey = found->second;
        return true;
    }

    // Forgets what was sent, shown and marked so far.
    void clearRecords()
    {
        sent.clear();
        boxes.clear();
        bitmaps.clear();
        colours.clear();
        shortTexts.clear();
    }
};

// The user-list colour of a shade (0x00BBGGRR).
constexpr std::uint32_t listColour(std::uint8_t red, std::uint8_t green, std::uint8_t blue)
{
    return red | green << 8 | blue << 16;
}

}  // namespace tavlo::test

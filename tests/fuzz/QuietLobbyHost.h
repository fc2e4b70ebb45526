#pragma once

#include "lobby/LobbyHost.h"
#include "lobby/OptionString.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace tavlo::fuzz {

inline void require(bool condition)
{
    if (!condition)
        std::abort();
}

// A lobby host for the panel fuzz targets: a channel of three users whose operator is "ann",
// no game installed. Every string a panel sends must fit the command line.
class QuietLobbyHost : public LobbyHost {
public:
    void sendOptions(const std::string& options) override { check(options); }
    void sendOptionsTo(const std::string&, const std::string& options) override { check(options); }
    void sendStartRequest() override {}
    int userCount() const override { return 3; }
    bool isOperator(std::string_view nickname) const override { return nickname == "ann"; }
    void setUserBitmap(std::string_view, int) override {}
    void setUserColour(std::string_view, std::uint32_t) override {}
    void setUserShortText(std::string_view, const std::string&) override {}
    void disableChatControls() override {}
    int box(const std::string&, const std::string&, MessageIcon, MessageButtons) override { return 1; }
    void stringResourcesMissing() override {}
    std::string gameFolder() const override { return {}; }
    bool findProductKey(std::int32_t, std::string&) const override { return false; }

private:
    static void check(const std::string& options) { require(options.size() <= kMaxOptionStringLength); }
};

}  // namespace tavlo::fuzz

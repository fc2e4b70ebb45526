#include "ChatdFixture.h"
#include "HostOptions.h"

#include <gmock/gmock.h>

namespace chatd::test {
namespace {

using ::testing::Contains;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

// A demo host of a strategy game and how a joiner reads its game's option strings.
struct DemoHost {
    const char* nick;
    const char* channel;
    // The channel's LIST row after "325 anna #channel ".
    const char* listing;
    const char* joinerString;
    // The items of a full string (full) or of a single message; none when malformed.
    std::optional<std::vector<OptionItem>> (*items)(const std::string& text, bool full);
    const std::vector<std::string>* codes;
    std::vector<std::string> (*problems)(const HostSettings& settings);
};

std::optional<std::vector<OptionItem>> ironvaleItems(const std::string& text, bool full)
{
    if (full)
        return fullItems(text);
    auto item = optionItem(text);
    return item ? std::optional<std::vector<OptionItem>>({*item}) : std::nullopt;
}

const DemoHost kHosts[] = {
    {"Brannoc", "#Ironvale_duel", "1 2 1020 0 :Friendly duel, all welcome", "PNAM='anna' SIDE=1 COLR=1 TYPE=1 ",
     ironvaleItems, &kHostCodes, hostProblems},
    {"Sefra", "#Duskfall_war", "1 4 1008 0 :Duskfall skirmish for up to four, all welcome",
     "PNAM='anna' SIDE=3 COLR=8 TYPE=1 ", duskfallItems, &kDuskfallHostCodes, duskfallProblems},
};

// The demo hosts: their game channels, the settings they tell a joiner, and their changes.
class DemoHostTest : public ChatdFixture, public ::testing::WithParamInterface<DemoHost> {
protected:
    void start(int optionSeconds)
    {
        startServer("[bots]\nhost_option_seconds = " + std::to_string(optionSeconds) + "\n", {"--demo-bots"});
        anna = server.loggedIn("anna");
        ASSERT_TRUE(anna);
    }

    std::string hostPrefix() const { return std::string(":") + GetParam().nick + "!bot@tavlo.local GAMEOPT "; }
    std::string channel() const { return GetParam().channel; }

    // Joins the channel and returns the full settings addressed to anna.
    HostSettings join()
    {
        anna->send("JOINGAME " + channel() + " 1");
        const std::string head = hostPrefix() + "anna :";
        const std::string line = anna->waitFor(head);
        auto items = GetParam().items(line.substr(std::min(line.size(), head.size())), true);
        if (!items) {
            ADD_FAILURE() << "not a full option string: " << line;
            return {};
        }
        EXPECT_THAT(codesOf(*items), ElementsAreArray(*GetParam().codes)) << line;
        HostSettings settings(items->begin(), items->end());
        EXPECT_EQ(settings["PNAM"], std::string("'") + GetParam().nick + "'");
        EXPECT_THAT(GetParam().problems(settings), IsEmpty()) << line;
        return settings;
    }

    std::unique_ptr<RawClient> anna;
};

TEST_P(DemoHostTest, HostsAListedGameAndTellsEachJoinerItsSettings)
{
    start(3600);
    anna->send("LIST");
    EXPECT_THAT(anna->drain(), Contains(":tavlo.local 325 anna " + channel() + " " + GetParam().listing));
    anna->send("NAMES " + channel());
    EXPECT_THAT(anna->drain(), Contains(":tavlo.local 353 anna = " + channel() + " :@" + GetParam().nick));

    join();
    // Joiner items are for the host's display only; it answers none of them.
    anna->send("gameopt " + channel() + " :" + GetParam().joinerString);
    anna->send(std::string("PRIVMSG ") + GetParam().nick + " :hello");
    auto lines = anna->drain();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_THAT(lines[0], ::testing::StartsWith(std::string(":") + GetParam().nick + "!bot@tavlo.local PRIVMSG anna :Hi anna! I host " +
                                                channel()));
}

TEST_P(DemoHostTest, ChangesOneSettingAtATimeAndARejoinerGetsTheChangedSettings)
{
    start(1);
    HostSettings settings = join();
    // Each change comes to the channel as single items that a joiner applies to what it holds.
    const std::string head = hostPrefix() + channel() + " :";
    auto apply = [&](const std::string& line) {
        auto items = GetParam().items(line.substr(std::min(line.size(), head.size())), false);
        ASSERT_TRUE(items) << line;
        const auto& [code, value] = items->front();
        ASSERT_TRUE(settings.count(code)) << line;
        settings[code] = value;
        EXPECT_THAT(GetParam().problems(settings), IsEmpty()) << line;
    };
    for (int change = 0; change < 3; ++change) {
        const std::string line = anna->waitFor(head);
        ASSERT_FALSE(line.empty()) << "no change came";
        apply(line);
    }
    anna->send("PART " + channel());
    for (const std::string& line : anna->drain()) {
        if (line.starts_with(hostPrefix()))
            apply(line);
    }
    EXPECT_EQ(join(), settings);
}

INSTANTIATE_TEST_SUITE_P(Hosts, DemoHostTest, ::testing::ValuesIn(kHosts),
                         [](const ::testing::TestParamInfo<DemoHost>& info) { return std::string(info.param.nick); });

}  // namespace
}  // namespace chatd::test

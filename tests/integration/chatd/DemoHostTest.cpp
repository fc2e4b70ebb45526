#include "ChatdFixture.h"
#include "HostOptions.h"

#include <gmock/gmock.h>

namespace chatd::test {
namespace {

using ::testing::Contains;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

constexpr const char* kChannel = "#Ironvale_duel";
const std::string kHostPrefix = ":Brannoc!bot@tavlo.local GAMEOPT ";

// The demo host Brannoc: his Ironvale channel, the settings he tells a joiner, and his changes.
class DemoHostTest : public ChatdFixture {
protected:
    void start(int optionSeconds)
    {
        startServer("[bots]\nhost_option_seconds = " + std::to_string(optionSeconds) + "\n", {"--demo-bots"});
        anna = server.loggedIn("anna");
        ASSERT_TRUE(anna);
    }

    // Joins the channel and returns the full settings addressed to anna.
    HostSettings join()
    {
        anna->send(std::string("JOINGAME ") + kChannel + " 1");
        const std::string line = anna->waitFor(kHostPrefix + "anna :");
        auto items = fullItems(line.substr(std::min(line.size(), (kHostPrefix + "anna :").size())));
        if (!items) {
            ADD_FAILURE() << "not a full option string: " << line;
            return {};
        }
        EXPECT_THAT(codesOf(*items), ElementsAreArray(kHostCodes)) << line;
        HostSettings settings(items->begin(), items->end());
        EXPECT_EQ(settings["PNAM"], "'Brannoc'");
        EXPECT_THAT(hostProblems(settings), IsEmpty()) << line;
        return settings;
    }

    std::unique_ptr<RawClient> anna;
};

TEST_F(DemoHostTest, HostsAListedDuelAndTellsEachJoinerHisSettings)
{
    start(3600);
    anna->send("LIST");
    EXPECT_THAT(anna->drain(),
                Contains(std::string(":tavlo.local 325 anna ") + kChannel + " 1 2 1020 0 :Friendly duel, all welcome"));
    anna->send(std::string("NAMES ") + kChannel);
    EXPECT_THAT(anna->drain(), Contains(std::string(":tavlo.local 353 anna = ") + kChannel + " :@Brannoc"));

    join();
    // Joiner items are for the host's display only; he answers none of them.
    anna->send(std::string("gameopt ") + kChannel + " :PNAM='anna' SIDE=1 COLR=1 TYPE=1 ");
    anna->send(std::string("PRIVMSG Brannoc :hello"));
    auto lines = anna->drain();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_THAT(lines[0], ::testing::StartsWith(":Brannoc!bot@tavlo.local PRIVMSG anna :Hi anna! I host #Ironvale_duel"));
}

TEST_F(DemoHostTest, ChangesOneSettingAtATimeAndARejoinerGetsTheChangedSettings)
{
    start(1);
    HostSettings settings = join();
    // Each change comes to the channel as bare items that a joiner applies to what it holds.
    auto apply = [&settings](const std::string& line) {
        auto item = optionItem(line.substr(std::min(line.size(), (kHostPrefix + kChannel + " :").size())));
        ASSERT_TRUE(item) << line;
        ASSERT_TRUE(settings.count(item->first)) << line;
        settings[item->first] = item->second;
        EXPECT_THAT(hostProblems(settings), IsEmpty()) << line;
    };
    for (int change = 0; change < 3; ++change) {
        const std::string line = anna->waitFor(kHostPrefix + kChannel + " :");
        ASSERT_FALSE(line.empty()) << "no change came";
        apply(line);
    }
    anna->send(std::string("PART ") + kChannel);
    for (const std::string& line : anna->drain()) {
        if (line.starts_with(kHostPrefix))
            apply(line);
    }
    EXPECT_EQ(join(), settings);
}

}  // namespace
}  // namespace chatd::test

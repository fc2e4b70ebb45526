/*
 * Unit tests for the chat server's parts, run in process: the password encoder, the line splitter,
 * the client message parser, the config reader and the two games' lobby option generators. The
 * option tests play a joiner. Each change message is applied through the HostOptions readers, and
 * the joiner's copy must then equal the host's full string and stay within the option ranges. The
 * last test reads a demo scenario file from disk.
 */
#include "ClientMessage.h"
#include "ConfigReader.h"
#include "DuskfallOptions.h"
#include "HostOptions.h"
#include "IronvaleOptions.h"
#include "LineSplitter.h"
#include "PasswordEncoder.h"

#include <gmock/gmock.h>

#include <fstream>

namespace chatd {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using namespace chatd::test;

TEST(PasswordEncoderTest, EncodesLikeTheClient)
{
    struct Case {
        const char* text;
        const char* encoded;
    };
    for (const Case& c : {Case{"abc", "abcaaaaa"}, Case{"", "aaaaaaaa"}, Case{"abcdefgh", "akgcacck"},
                          // The ninth character takes part in the first position, the tenth not.
                          Case{"abcdefghi", "akgcacck"}, Case{"abcdefghj", "ckgcacck"}, Case{"abcdefghjz", "ckgcacck"}})
        EXPECT_EQ(encodePassword(c.text), c.encoded) << c.text;
}

TEST(LineSplitterTest, SplitsOnLineFeedAcrossChunksAndDropsCarriageReturns)
{
    LineSplitter splitter;
    std::vector<std::string> lines;
    splitter.feed("NICK an", lines);
    EXPECT_THAT(lines, IsEmpty());
    // The first chunk ended mid-line, so nothing came out. Here the CR arrives in one chunk and
    // its LF in the next, and the line still comes out as "NICK anna" without the CR.
    splitter.feed("na\r", lines);
    splitter.feed("\nUSER x\nPING :a\r\n", lines);
    EXPECT_THAT(lines, ElementsAre("NICK anna", "USER x", "PING :a"));
}

TEST(LineSplitterTest, OverlongLineIsDroppedUpToItsEndWithoutGrowing)
{
    LineSplitter splitter;
    std::vector<std::string> lines;
    // A line of exactly kMaxLine characters is still delivered. The 100000 'b' bytes that follow,
    // plus "tail", form one overlong line that is dropped up to its line feed, so NEXT comes
    // through intact.
    splitter.feed(std::string(LineSplitter::kMaxLine, 'a') + "\n", lines);
    for (int i = 0; i < 100; ++i)
        splitter.feed(std::string(1000, 'b'), lines);
    splitter.feed("tail\nNEXT\n", lines);
    EXPECT_THAT(lines, ElementsAre(std::string(LineSplitter::kMaxLine, 'a'), "NEXT"));
    // The single dropped line is reported once; taking the count resets it, so the second call
    // gives 0.
    EXPECT_EQ(splitter.takeOverlong(), 1);
    EXPECT_EQ(splitter.takeOverlong(), 0);
}

TEST(ClientMessageTest, ParsesCommandsParametersAndTrailingText)
{
    // Runs of spaces between parameters collapse, but the text after the colon keeps its inner and
    // trailing spaces.
    auto privmsg = ClientMessage::parse("PRIVMSG  #lobby   :hello  there ");
    ASSERT_TRUE(privmsg);
    EXPECT_EQ(privmsg->command, "PRIVMSG");
    EXPECT_THAT(privmsg->params, ElementsAre("#lobby", "hello  there "));

    // The prefix is skipped and the lower-case command comes back upper-cased; asking param for an
    // index past the end gives an empty string rather than failing.
    auto mode = ClientMessage::parse(":anna!a@h mode #den +o bob");
    ASSERT_TRUE(mode);
    EXPECT_EQ(mode->command, "MODE");
    EXPECT_THAT(mode->params, ElementsAre("#den", "+o", "bob"));
    EXPECT_EQ(mode->param(7), "");

    // A bare colon still yields an empty trailing parameter, so the list has two entries, not one.
    auto empty = ClientMessage::parse("TOPIC #a :");
    ASSERT_TRUE(empty);
    EXPECT_THAT(empty->params, ElementsAre("#a", ""));

    // Seventeen parameters exceed the limit, so the last kept parameter takes the rest of the
    // line. The size equals kMaxParams and the last entry is "15 16 17", so fourteen single
    // parameters come before the remainder.
    auto many = ClientMessage::parse("X 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17");
    ASSERT_TRUE(many);
    EXPECT_EQ(many->params.size(), ClientMessage::kMaxParams);
    EXPECT_EQ(many->params.back(), "15 16 17");

    // The length-taking string constructor keeps the embedded NUL, which a plain literal would cut
    // off at "NICK a".
    for (std::string bad : {std::string(""), std::string("   "), std::string(":prefix"), std::string("NICK a\0b", 8)})
        EXPECT_FALSE(ClientMessage::parse(bad)) << bad;
}

TEST(ConfigReaderTest, ReadsSectionsAndReplacesDefaultLists)
{
    ServerConfig config;
    std::string error;
    ASSERT_TRUE(ConfigReader(config).readText("# comment\n[server]\nport = 4100\npassword = abcdefghijk\n"
                                              "[motd]\nline = Hi\n[channel #Tea]\ntopic = Brewing now\nadvert = 5\n"
                                              "[version 1001]\nversion = 2.10\nupdate = required\n"
                                              "[accounts]\nanna = secret\n[nicks]\nreserved = Admin\n"
                                              "[bots]\nhost_option_seconds = 2\n",
                                              error))
        << error;
    EXPECT_EQ(config.port, 4100);
    EXPECT_EQ(config.password, "abcdefghijk");
    EXPECT_THAT(config.motd, ElementsAre("Hi"));
    ASSERT_EQ(config.channels.size(), 1u);
    EXPECT_EQ(config.channels[0].topic, "Brewing now");
    // The channel section names #Tea, but its advert minutes are found under #tea.
    EXPECT_EQ(config.advertMinutes["#tea"], 5);
    EXPECT_EQ(config.versions[1001].version, "2.10");
    EXPECT_EQ(config.versions[1001].update, UpdateKind::Required);
    EXPECT_EQ(config.versions[1016].version, "3.300");  // untouched products keep their default
    EXPECT_EQ(config.accounts["anna"], "secret");
    EXPECT_THAT(config.reservedNicks, ElementsAre("Admin"));
    EXPECT_EQ(config.hostOptionSeconds, 2);
}

TEST(ConfigReaderTest, ErrorsNameTheLine)
{
    struct Case {
        const char* text;
        const char* problem;
    };
    for (const Case& c : {Case{"[server]\nport = lots\n", "line 2: expected a number"},
                          Case{"[weather]\n", "line 1: unknown section"},
                          Case{"port = 1\n", "line 1: a key before any [section]"},
                          Case{"[server]\n\ncolour = red\n", "line 3: unknown key"},
                          Case{"[version 1016]\nversion = three\n", "line 2: expected a version"},
                          Case{"[channel lobby]\n", "line 1: \"lobby\" is not a channel name"},
                          Case{"[server]\njust words\n", "line 2: expected \"key = value\""},
                          Case{"[bots]\nhost_option_seconds = 0\n", "line 2: expected a number from 1"}}) {
        ServerConfig config;
        std::string error;
        EXPECT_FALSE(ConfigReader(config).readText(c.text, error)) << c.text;
        EXPECT_THAT(error, HasSubstr(c.problem)) << c.text;
    }
}

TEST(IronvaleOptionsTest, FullStringHasEveryItemInOrderEachFollowedByOneSpace)
{
    IronvaleOptions options;
    options.colour = 2;
    // Only the colour differs from the defaults; every item, the last one included, ends with one
    // space.
    EXPECT_EQ(options.full("ann"),
              "PNAM='ann' SIDE=0 COLR=2 UCNT=6 TLVL=3 CRED=3000 BASE=1 CRAT=0 VRDT=0 ARTI=0 SCEN=1 TYPE=0 ");
}

// Many changes in a row: each moves one setting to another value, the items sent say exactly
// what changed (a joiner that applies them holds the host's full settings), and every value
// stays in its range, the unit count in the one that the bases setting allows.
TEST(IronvaleOptionsTest, ChangesStayInRangeAndTheirItemsTrackTheFullString)
{
    IronvaleOptions options;
    // A fixed seed makes the 2000 changes the same on every run, so a failing round can be
    // replayed.
    std::mt19937 random(7);
    auto settingsOf = [](const IronvaleOptions& current) {
        auto items = fullItems(current.full("x"));
        // If the full string does not parse, the empty map makes the comparison below fail rather
        // than pass unnoticed.
        return items ? HostSettings(items->begin(), items->end()) : HostSettings{};
    };
    HostSettings joiner = settingsOf(options);
    std::map<std::string, int> changed;
    for (int round = 0; round < 2000; ++round) {
        const HostSettings before = joiner;
        const std::vector<std::string> items = options.changeOne(random);
        ASSERT_TRUE(items.size() == 1 || items.size() == 2) << items.size();
        if (items.size() == 2) {  // the unit count is brought into range before bases change
            // For example, with bases off and UCNT=30, turning bases on first needs UCNT lowered
            // into 0..12. Otherwise the joiner would hold a count outside the range hostProblems
            // allows with BASE=1.
            EXPECT_TRUE(items[0].starts_with("UCNT=") && items[1].starts_with("BASE=")) << items[0] << items[1];
        }
        for (const std::string& text : items) {
            auto item = optionItem(text);
            ASSERT_TRUE(item) << text;
            joiner[item->first] = item->second;
            ++changed[item->first];
        }
        auto last = optionItem(items.back());
        // Only the last item is checked for a real change, so a leading UCNT item may repeat the
        // current count.
        EXPECT_NE(before.at(last->first), last->second) << items.back();
        // The joiner, built only from change items, must equal the host's full settings after
        // every round.
        ASSERT_EQ(joiner, settingsOf(options)) << round;
        ASSERT_THAT(hostProblems(joiner), IsEmpty()) << options.full("x");
    }
    for (const char* code : {"SIDE", "COLR", "UCNT", "TLVL", "CRED", "BASE", "CRAT", "VRDT", "ARTI", "SCEN"})
        EXPECT_GT(changed[code], 0) << code;
    // PNAM is absent from the list above, and TYPE must never change, since hostProblems allows it
    // only the value 0.
    EXPECT_EQ(changed["TYPE"], 0);
}

TEST(DuskfallOptionsTest, FullStringHasEveryItemInOrderAndTheScenarioQuoted)
{
    DuskfallOptions options;
    EXPECT_EQ(options.full("ann"), "PNAM='ann' SIDE=0 COLR=8 UCNT=0 TLVL=10 CRED=10000 AI=0 BASE=1 CRAT=1 ORE=1 FLAG=0 "
                                   "SHAD=0 SCEN='Frozen Crossing' ");
}

// As for Ironvale, and with the ties between bases and capture the flag: the flag never stands
// without bases, and a change that moves both reports them in the panel's order.
TEST(DuskfallOptionsTest, ChangesStayInRangeAndTheirItemsTrackTheFullString)
{
    DuskfallOptions options;
    std::mt19937 random(11);
    auto settingsOf = [](const DuskfallOptions& current) {
        auto items = duskfallItems(current.full("x"), true);
        return items ? HostSettings(items->begin(), items->end()) : HostSettings{};
    };
    auto codesIn = [](const std::vector<std::string>& items) {
        std::string codes;
        for (const std::string& item : items)
            codes += item.substr(0, item.find('=')) + " ";
        return codes;
    };
    HostSettings joiner = settingsOf(options);
    std::map<std::string, int> changed;
    for (int round = 0; round < 3000; ++round) {
        const HostSettings before = joiner;
        const std::vector<std::string> items = options.changeOne(random);
        const std::string codes = codesIn(items);
        if (items.size() > 1) {
            // A flag item can only lead. If it were placed after BASE, a joiner applying the items
            // one by one would briefly hold the flag on with bases off.
            EXPECT_TRUE(codes == "UCNT BASE " || codes == "FLAG UCNT BASE ") << codes;
        }
        for (const std::string& text : items) {
            // Each message is parsed alone as a single item, so a quoted scenario name with spaces
            // arrives whole.
            auto item = duskfallItems(text, false);
            ASSERT_TRUE(item) << text;
            joiner[item->front().first] = item->front().second;
            ++changed[item->front().first];
        }
        const std::string last = items.back().substr(0, items.back().find('='));
        // As for Ironvale, only the last item must change its setting.
        EXPECT_NE(before.at(last), joiner.at(last)) << items.back();
        ASSERT_EQ(joiner, settingsOf(options)) << round;
        ASSERT_THAT(duskfallProblems(joiner), IsEmpty()) << options.full("x");
        ASSERT_FALSE(joiner["FLAG"] == "1" && joiner["BASE"] == "0") << codes;
    }
    for (const std::string& code : kDuskfallHostCodes)
        EXPECT_EQ(changed[code] > 0, code != "PNAM") << code;
}

// The demo's own scenario file is one a host offers by the name the file gives it.
TEST(DuskfallOptionsTest, OffersTheDemoScenarioFileByItsName)
{
    std::ifstream file(std::string(TAVLO_DEMOGAMES_DIR) + "/gullwing-estuary.mpr");
    ASSERT_TRUE(file);
    std::string line, name;
    // Only a Name= line inside the [Basic] section counts. Any later section header clears the
    // flag, and if several such lines appear, the last one wins.
    for (bool basic = false; std::getline(file, line);) {
        if (line.starts_with("["))
            basic = line == "[Basic]";
        else if (basic && line.starts_with("Name="))
            name = line.substr(5);
    }
    EXPECT_THAT(DuskfallOptions::scenarios(), Contains(name));
}

}  // namespace
}  // namespace chatd

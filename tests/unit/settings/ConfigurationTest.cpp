/*
 * Tests Configuration: built-in defaults, overrides read from the LocalMachine Config key of
 * RegistryStore, and command-line options parsed by parseConfigurationOptions and then applied by
 * load or apply. Values that would break the line they are sent in, such as ones with a space or
 * line end, values that are too long or empty, and ports outside 1 to 65535 are ignored when read
 * from the registry and refused with a message when given as options. Priority runs command line
 * over registry over defaults, and --registry changes which store file the singleton reads.
 */
#include "settings/Configuration.h"

#include "support/TestEnvironment.h"
#include "platform/RegistryStore.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace tavlo {
namespace {

using ::testing::ElementsAre;

// The key loadFromRegistry reads its overrides from, under LocalMachine.
constexpr const char* kConfigKey = "SOFTWARE\\Quorvane\\Tavlo\\Config";

class ConfigurationTest : public test::TestEnvironment {
protected:
    // The key is created again before every value, so creating an existing key must keep the
    // values already in it, as the override test relies on.
    void writeText(RegistryStore& store, const std::string& name, const std::string& text)
    {
        store.createKey(RegistryRoot::LocalMachine, kConfigKey);
        store.setValue(RegistryRoot::LocalMachine, kConfigKey, name, RegistryValue::ofText(text));
    }
    // Writes to the singleton store, the one loadFromRegistry reads.
    void writeText(const std::string& name, const std::string& text) { writeText(RegistryStore::instance(), name, text); }
    // The port is stored as a number value, not as text.
    void writePort(std::uint32_t port)
    {
        RegistryStore& store = RegistryStore::instance();
        store.createKey(RegistryRoot::LocalMachine, kConfigKey);
        store.setValue(RegistryRoot::LocalMachine, kConfigKey, "ServerPort", RegistryValue::ofNumber(port));
    }

    // EXPECT rather than ASSERT because a gtest ASSERT cannot be used in a function returning a
    // value; on failure the options are returned as parsed so far.
    static ConfigurationOptions parsed(const std::vector<std::string>& arguments)
    {
        ConfigurationOptions options;
        std::string error;
        EXPECT_TRUE(parseConfigurationOptions(arguments, options, error)) << error;
        return options;
    }

    Configuration configuration;
};

TEST_F(ConfigurationTest, DefaultsPointAtTheLocalServers)
{
    configuration.loadFromRegistry();
    EXPECT_EQ(configuration.server.host, "127.0.0.1");
    EXPECT_EQ(configuration.server.port, 4000);
    // Compared with a fresh ServerSettings so the stored default is not restated here.
    EXPECT_EQ(configuration.server.storedServerPassword, ServerSettings().storedServerPassword);
    EXPECT_EQ(configuration.resultsHost, "127.0.0.1");
    EXPECT_EQ(configuration.addressHost, "127.0.0.1");
    EXPECT_EQ(configuration.updateUser, "update");
    EXPECT_EQ(configuration.updatePassword, "kelpy73");
    EXPECT_FALSE(configuration.supportAddress.empty());
    EXPECT_FALSE(configuration.accountPage.empty());
    // Reading never writes: a machine without overrides keeps no Config key.
    EXPECT_FALSE(RegistryStore::instance().keyExists(RegistryRoot::LocalMachine, kConfigKey));
}

TEST_F(ConfigurationTest, RegistryValuesOverrideTheDefaults)
{
    writeText("ServerHost", "chat.example");
    writePort(4100);
    writeText("ResultsHost", "127.0.0.2");
    writeText("AddressHost", "127.0.0.3");
    writeText("UpdateUser", "patcher");
    writeText("UpdatePassword", "s3cret");
    writeText("SupportAddress", "Quorvane support, help@quorvane.example");
    writeText("AccountPage", "https://accounts.example/apply");
    writeText("ServerPassword", "opensesame");
    writeText("UserDomain", "chat.example");
    configuration.loadFromRegistry();

    EXPECT_EQ(configuration.server.host, "chat.example");
    EXPECT_EQ(configuration.server.port, 4100);
    EXPECT_EQ(configuration.resultsHost, "127.0.0.2");
    EXPECT_EQ(configuration.addressHost, "127.0.0.3");
    EXPECT_EQ(configuration.updateUser, "patcher");
    EXPECT_EQ(configuration.updatePassword, "s3cret");
    EXPECT_EQ(configuration.supportAddress, "Quorvane support, help@quorvane.example");
    EXPECT_EQ(configuration.accountPage, "https://accounts.example/apply");
    // Kept lowered by one, the form the login expects.
    EXPECT_EQ(configuration.server.storedServerPassword, "nodmrdr`ld");
    EXPECT_EQ(configuration.server.userDomain, "chat.example");
}

TEST_F(ConfigurationTest, UnusableRegistryValuesAreIgnored)
{
    writeText("ServerHost", "chat example");               // a space would split the line it goes into
    writeText("UserDomain", "chat.example\r\nQUIT");        // a line end would start a second line
    // 81 characters is more than SupportAddress accepts.
    writeText("SupportAddress", std::string(81, 's'));
    // An empty value is ignored rather than clearing the default.
    writeText("ResultsHost", "");
    // Port 0 is outside the accepted range, so 4000 stays.
    writePort(0);
    configuration.loadFromRegistry();
    // A fresh Configuration supplies the defaults to compare with, so the test does not restate
    // them.
    const Configuration defaults;
    EXPECT_EQ(configuration.server.host, defaults.server.host);
    EXPECT_EQ(configuration.server.userDomain, defaults.server.userDomain);
    EXPECT_EQ(configuration.supportAddress, defaults.supportAddress);
    EXPECT_EQ(configuration.resultsHost, defaults.resultsHost);
    EXPECT_EQ(configuration.server.port, 4000);

    // 65536 is one past the largest port; loading again over the same object still shows 4000.
    writePort(65536);
    configuration.loadFromRegistry();
    EXPECT_EQ(configuration.server.port, 4000);
}

TEST_F(ConfigurationTest, CommandLineOverridesTheRegistry)
{
    writeText("ServerHost", "registry.example");
    writePort(4100);
    writeText("ResultsHost", "127.0.0.5");
    std::string error;
    // --server host:port sets both parts, the name=value form works too, and ResultsHost keeps its
    // registry value because no option names it.
    ASSERT_TRUE(configuration.load(parsed({"--server", "127.0.0.2:4001", "--address-host=127.0.0.4"}), error))
        << error;
    EXPECT_EQ(configuration.server.host, "127.0.0.2");
    EXPECT_EQ(configuration.server.port, 4001);
    EXPECT_EQ(configuration.addressHost, "127.0.0.4");
    EXPECT_EQ(configuration.resultsHost, "127.0.0.5");

    // A host without a port keeps the port already configured.
    Configuration other;
    // load reads the registry first, so a host given alone keeps the registry's port 4100.
    ASSERT_TRUE(other.load(parsed({"--server=cli.example"}), error)) << error;
    EXPECT_EQ(other.server.host, "cli.example");
    EXPECT_EQ(other.server.port, 4100);
}

TEST_F(ConfigurationTest, RegistryOptionChoosesTheRegistryFile)
{
    // A second store file holding only ServerHost; --registry makes load read it instead of the
    // default file.
    RegistryStore other(path("other.reg"));
    writeText(other, "ServerHost", "other.example");
    std::string error;
    ASSERT_TRUE(configuration.load(parsed({"--registry", path("other.reg")}), error)) << error;
    EXPECT_EQ(configuration.server.host, "other.example");
    // The singleton itself now points at the chosen file.
    EXPECT_EQ(RegistryStore::instance().path(), path("other.reg"));
}

TEST_F(ConfigurationTest, OtherArgumentsPassThroughInOrder)
{
    // --script is not known, so it and its following a.txt both pass through; known options are
    // taken with their values and -v passes through.
    const ConfigurationOptions options =
        parsed({"--script", "a.txt", "--results-host", "127.0.0.9", "-v", "--support=help desk", "extra"});
    EXPECT_THAT(options.remaining, ElementsAre("--script", "a.txt", "-v", "extra"));
    // Taken options are kept under their registry value names, in the order they were given.
    EXPECT_THAT(options.values, ElementsAre(std::pair<std::string, std::string>{"ResultsHost", "127.0.0.9"},
                                            std::pair<std::string, std::string>{"SupportAddress", "help desk"}));
    EXPECT_FALSE(options.serverHost);
    EXPECT_FALSE(options.registryFile);
}

TEST_F(ConfigurationTest, UnusableOptionsAreRefusedWithAMessage)
{
    // Each case: a missing value, port 0, port 65536, an empty port, a port with a letter, an
    // empty host, a host with a space, an empty registry file and a missing results host.
    const std::vector<std::vector<std::string>> bad = {
        {"--server"},
        {"--server", "host:0"},
        {"--server", "host:65536"},
        {"--server", "host:"},
        {"--server", "host:40a0"},
        {"--server", ":4000"},
        {"--server", "two words"},
        {"--registry="},
        {"--results-host"},
    };
    for (const auto& arguments : bad) {
        ConfigurationOptions options;
        // Seeded so the test can see that a refused parse leaves remaining as it was.
        options.remaining = {"untouched"};
        std::string error;
        // The first argument names the failing case in the message.
        EXPECT_FALSE(parseConfigurationOptions(arguments, options, error)) << arguments[0];
        EXPECT_FALSE(error.empty()) << arguments[0];
        EXPECT_THAT(options.remaining, ElementsAre("untouched"));
    }
}

TEST_F(ConfigurationTest, UnusableValueChangesNothing)
{
    std::string error;
    // The host is valid but the user domain is not, so apply fails, names the bad option, and the
    // host keeps its default: nothing is applied.
    EXPECT_FALSE(configuration.apply(parsed({"--server", "good.example", "--user-domain", "a b"}), error));
    EXPECT_NE(error.find("--user-domain"), std::string::npos) << error;
    EXPECT_EQ(configuration.server.host, "127.0.0.1");
}

}  // namespace
}  // namespace tavlo

/*
 * Checks how the setup uninstaller's command is chosen and turned into an argv. chooseSetupCommand
 * works from the uninstaller's arguments, the Windows directory and the stored install path. The
 * registry helpers readInstalledPaths and deleteProductKeys are checked against the fixture's
 * store.
 */
#include "UninstallFixture.h"
#include "uninstall/SetupCommand.h"
#include "uninstall/UninstallRegistry.h"

#include <filesystem>

namespace tavlo::test {
namespace {

using Argv = std::vector<std::string>;

class SetupCommandTest : public UninstallFixture {};

TEST_F(SetupCommandTest, CommandLineArgumentsReplaceTheDefaultsInOrder)
{
    writeFile(installDirectory() + "/deis-update.isu", "log");
    writeFile(installDirectory() + "/deis-tavlo.isu", "log");
    writeFile(installDirectory() + "/DEISL0.ISU", "other spelling");
    writeFile(installDirectory() + "/deisL0.log", "other extension");
    std::filesystem::create_directories(installDirectory() + "/deisA.isu");
    // Only the two lowercase deis-*.isu files count; an upper-case name, a .log extension and a
    // folder do not. The default argument is -f plus the one written second, which sorts before
    // deis-update.isu.
    const std::string firstLog = "-f" + installDirectory() + "/deis-tavlo.isu";

    struct Case {
        Argv arguments;
        std::string program;
        std::string argument;
    };
    // A first argument replaces the program, and a second replaces the log argument even when
    // empty; any further ones are ignored.
    const Case cases[] = {
        {{}, setupProgram(), firstLog},
        {{"/opt/setup/remove"}, "/opt/setup/remove", firstLog},
        {{"/opt/setup/remove", "-y"}, "/opt/setup/remove", "-y"},
        {{"/opt/setup/remove", ""}, "/opt/setup/remove", ""},
        {{"/opt/setup/remove", "-y", "ignored"}, "/opt/setup/remove", "-y"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.arguments));
        const SetupCommand command = chooseSetupCommand(c.arguments, path("windows"), installPath());
        EXPECT_EQ(command.program, c.program);
        EXPECT_EQ(command.argument, c.argument);
    }
    // With an install path whose folder is absent, or none at all, no log is found and the
    // argument is empty.
    EXPECT_EQ(chooseSetupCommand({}, path("windows"), path("nowhere/tavlo")).argument, "");
    EXPECT_EQ(chooseSetupCommand({}, path("windows"), "").argument, "");
}

TEST(SetupArgv, ProgramAndArgumentStayWholeWords)
{
    EXPECT_EQ(setupArgv({"/opt/my setup/uninst", "-f/home/anna/My Games/deis-tavlo.isu"}),
              (Argv{"/opt/my setup/uninst", "-f/home/anna/My Games/deis-tavlo.isu"}));
    // An empty argument is dropped, and a bare program name gains a leading ./.
    EXPECT_EQ(setupArgv({"uninst", ""}), (Argv{"./uninst"}));
}

class UninstallRegistryTest : public UninstallFixture {};

TEST_F(UninstallRegistryTest, PathsThatDoNotFitTheirFieldOrAreNotTextAreEmpty)
{
    // One slash plus 254 letters, 255 characters, still fits; one more makes the value read as
    // empty rather than cut short.
    const std::string fits = "/" + std::string(254, 'a');
    const std::string tooLong = "/" + std::string(255, 'a');
    storeValue("SOFTWARE\\Quorvane\\Tavlo", "FolderPath",
                       RegistryValue::ofText(fits));
    storeValue("SOFTWARE\\Quorvane\\Tavlo", "InstallPath",
                       RegistryValue::ofText(tooLong));
    InstalledPaths paths = readInstalledPaths(*registry, "Tavlo");
    EXPECT_EQ(paths.folderPath, fits);
    EXPECT_EQ(paths.installPath, "");

    storeValue("SOFTWARE\\Quorvane\\Tavlo", "FolderPath",
                       RegistryValue::ofNumber(7));
    // A number where text is expected also reads as empty.
    EXPECT_EQ(readInstalledPaths(*registry, "Tavlo").folderPath, "");
}

TEST_F(UninstallRegistryTest, KeyNamesNeverReachBeyondOneProduct)
{
    installClient();
    // The empty name and the name that climbs with .. are skipped, so the sibling product key
    // survives. The applet key still goes together with the one product named.
    deleteProductKeys(*registry, {"", "Ironvale\\..", "Tavlo"});

    EXPECT_FALSE(registry->keyExists(RegistryRoot::LocalMachine, "SOFTWARE\\Quorvane\\Tavlo"));
    EXPECT_TRUE(registry->keyExists(RegistryRoot::LocalMachine, "SOFTWARE\\Quorvane\\Pellory"));
    EXPECT_TRUE(registry->keyExists(RegistryRoot::LocalMachine, "SOFTWARE\\Quorvane\\Ironvale"));
}

}  // namespace
}  // namespace tavlo::test

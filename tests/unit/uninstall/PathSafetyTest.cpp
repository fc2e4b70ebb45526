/*
 * Checks unsafeFolderReason, which returns null for a stored folder an installation may own and a
 * reason otherwise. The cases are system folders, the home, the applications folder and its
 * parents, relative and climbing paths, and symlinks. It also checks the helpers normalFolderPath
 * and isBelow.
 */
#include "support/TestEnvironment.h"
#include "uninstall/PathSafety.h"

#include <filesystem>

namespace tavlo::test {
namespace {

class PathSafety : public TestEnvironment {};

TEST_F(PathSafety, StoredFoldersOutsideWhatAnInstallationMayOwnAreRefused)
{
    const std::string home = path("home");
    const std::string applications = home + "/.local/share/applications";
    std::filesystem::create_directories(applications);
    std::filesystem::create_directories(home + "/games/Tavlo");
    // One link leads to /etc and one to a folder inside the home, so a refusal follows where a
    // link leads, not how the path is spelled.
    std::filesystem::create_directory_symlink("/etc", home + "/to-etc");
    std::filesystem::create_directory_symlink(home + "/games", home + "/to-games");
    const ProtectedFolders folders{home, applications};

    struct Case {
        std::string path;
        bool refused;
    };
    // /opt itself is refused while /opt/tavlo and /opt//tavlo/./ pass, so paths are judged after
    // normalising and only folders below an allowed place are accepted; empty and relative paths
    // are always refused.
    const Case cases[] = {
        {"/", true},
        {"//", true},
        {"/etc", true},
        {"/etc/tavlo", true},
        {"/proc/self", true},
        {"/lib64/tavlo", true},
        {"/opt", true},
        {"/tmp", true},
        {"/usr", true},
        {"/usr/bin", true},
        {"/usr/share/applications", true},
        {"/var/lib/dpkg", true},
        {"/home", true},
        {"/home/anna", true},
        {"", true},
        {"games/Tavlo", true},
        {"/opt/tavlo/../..", true},
        {home, true},
        {home + "/", true},
        {home + "/.", true},
        {path(""), true},
        {home + "/.local/share", true},
        {applications, true},
        {home + "/to-etc", true},
        {"/opt/tavlo", false},
        {"/opt//tavlo/./", false},
        {"/usr/local/games/tavlo", false},
        {"/home/anna/games/tavlo", false},
        {home + "/games/Tavlo", false},
        {home + "/to-games/Tavlo", false},
        {applications + "/Quorvane/Tavlo", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(unsafeFolderReason(c.path, folders) != nullptr, c.refused) << c.path;
}

TEST(NormalFolderPath, DropsRepeatedSeparatorsDotsAndTheTrailingSeparator)
{
    EXPECT_EQ(normalFolderPath("/opt//tavlo/./menu/"), "/opt/tavlo/menu");
    EXPECT_EQ(normalFolderPath("/"), "/");
    EXPECT_TRUE(isBelow("/opt/tavlo", "/opt"));
    EXPECT_FALSE(isBelow("/opt", "/opt"));
    // isBelow compares whole components: /optional is not below /opt, and no path is below itself.
    EXPECT_FALSE(isBelow("/optional", "/opt"));
    EXPECT_TRUE(isBelow("/opt", "/"));
}

}  // namespace
}  // namespace tavlo::test

/*
 * Tests the path helpers: pure string operations (joining, suffix stripping, separator conversion,
 * splitting, plain-name checks) and lookups that read the environment or the file system. The
 * environment tests use the TestEnvironment fixture's path() and writeFile(). Their first
 * expectations show that the fixture starts with the config, home and runtime variables pointing
 * at its own folders, which each test then changes or removes.
 */
#include "platform/Paths.h"

#include "support/TestEnvironment.h"

#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace tavlo {
namespace {

// Trailing or doubled separators on the base and a leading one on the name collapse into a single
// slash, and backslashes become slashes. For example, "/games//" + "maps\\one.mpr" gives
// "/games/maps/one.mpr". An empty base yields the name alone, and an empty or slash-only name
// yields the base alone.
TEST(PathsTest, JoinPutsExactlyOneSeparatorBetweenTheParts)
{
    const struct {
        const char* base;
        const char* name;
        const char* joined;
    } cases[] = {
        {"/games/ironvale", "ironvale", "/games/ironvale/ironvale"},
        {"/games/ironvale/", "/maps/a.mpr", "/games/ironvale/maps/a.mpr"},
        {"/games//", "maps\\one.mpr", "/games/maps/one.mpr"},
        {"C:\\Quorvane\\Tavlo", "nl.cfg", "C:/Quorvane/Tavlo/nl.cfg"},
        {"/", "tmp", "/tmp"},
        {"", "nl.cfg", "nl.cfg"},
        {"dir", "", "dir"},
        {"dir", "/", "dir"},
    };
    // The streamed pair names the failing case.
    for (const auto& c : cases)
        EXPECT_EQ(joinPath(c.base, c.name), c.joined) << c.base << " + " << c.name;
}

// The ".exe" suffix is removed regardless of case ("REGISTER.EXE" becomes "REGISTER"), but a name
// that is only the suffix is kept whole.
TEST(PathsTest, ProgramNamesLoseTheirOriginalSuffix)
{
    EXPECT_EQ(programFileName("fetchup.exe"), "fetchup");
    EXPECT_EQ(programFileName("/opt/tavlo/REGISTER.EXE"), "/opt/tavlo/REGISTER");
    EXPECT_EQ(programFileName("uninst"), "uninst");
    EXPECT_EQ(programFileName(".exe"), ".exe");
    EXPECT_EQ(nativePath("a\\b\\c.txt"), "a/b/c.txt");
}

// directoryOf drops the last component and the separators before it. It keeps "/" for a root-level
// file and gives "" when there is no folder. fileNameOf returns what follows the last slash or
// backslash, which is empty after a trailing one.
TEST(PathsTest, SplitsFolderAndFileName)
{
    const struct {
        const char* path;
        const char* directory;
        const char* file;
    } cases[] = {
        {"/games/ironvale/ironvale", "/games/ironvale", "ironvale"},
        {"/games//x", "/games", "x"},
        {"/x", "/", "x"},
        {"x", "", "x"},
        {"maps\\one.mpr", "maps", "one.mpr"},
        {"dir/", "dir", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(directoryOf(c.path), c.directory) << c.path;
        EXPECT_EQ(fileNameOf(c.path), c.file) << c.path;
    }
}

// A plain name is non-empty, is not "." or "..", and contains no slash, backslash or NUL; inner
// dots as in "a..b" are allowed.
TEST(PathsTest, PlainFileNamesCannotLeaveTheirFolder)
{
    for (const char* good : {"patch.rtp", "a..b", ".hidden", "x y"})
        EXPECT_TRUE(isPlainFileName(good)) << good;
    // The last entry is built with an explicit length so its embedded NUL survives; a plain
    // literal would end at it.
    for (const std::string& bad : std::vector<std::string>{"", ".", "..", "../x", "a/b", "a\\b", "/etc/passwd", std::string("a\0b", 3)})
        EXPECT_FALSE(isPlainFileName(bad)) << bad;
}

class PathsEnvironmentTest : public test::TestEnvironment {};

// A relative XDG_CONFIG_HOME is ignored exactly like an unset one, falling back to the home folder
// plus "/.config".
TEST_F(PathsEnvironmentTest, ConfigHomeFollowsTheEnvironment)
{
    EXPECT_EQ(configHome(), path("config"));
    ::setenv("XDG_CONFIG_HOME", "relative/config", 1);
    EXPECT_EQ(configHome(), path("home") + "/.config");
    ::unsetenv("XDG_CONFIG_HOME");
    EXPECT_EQ(configHome(), path("home") + "/.config");
}

// With a relative HOME the result only has to be absolute; which folder it comes from is not
// pinned.
TEST_F(PathsEnvironmentTest, HomeDirectoryIsAnAbsoluteHomeOrTheAccountsFolder)
{
    EXPECT_EQ(homeDirectory(), path("home"));
    ::setenv("HOME", "relative/home", 1);
    const std::string account = homeDirectory();
    ASSERT_FALSE(account.empty());
    EXPECT_EQ(account.front(), '/');
}

// Without XDG_RUNTIME_DIR the fallback must be an existing directory under /tmp, owned by this
// user and closed to everyone else. A second call must return the same folder.
TEST_F(PathsEnvironmentTest, RuntimeDirectoryFallsBackToAPrivateFolder)
{
    EXPECT_EQ(runtimeDirectory(), path("runtime"));
    ::unsetenv("XDG_RUNTIME_DIR");
    const std::string fallback = runtimeDirectory();
    ASSERT_FALSE(fallback.empty());
    // rfind starting at position 0 can only match at the start, so this checks the prefix.
    EXPECT_EQ(fallback.rfind("/tmp/", 0), 0u);
    struct stat info {};
    ASSERT_EQ(::stat(fallback.c_str(), &info), 0);
    EXPECT_TRUE(S_ISDIR(info.st_mode));
    EXPECT_EQ(info.st_uid, ::getuid());
    // 077 selects the group and other permission bits, which must all be clear.
    EXPECT_EQ(info.st_mode & 077, 0u);
    EXPECT_EQ(runtimeDirectory(), fallback);
}

// fileExists is true only for an existing non-directory, and directoryExists only for a directory;
// an empty path counts as missing.
TEST_F(PathsEnvironmentTest, TellsFilesFromFolders)
{
    writeFile(path("file.txt"), "x");
    EXPECT_TRUE(fileExists(path("file.txt")));
    EXPECT_FALSE(fileExists(path("home")));
    EXPECT_FALSE(fileExists(path("missing")));
    EXPECT_FALSE(fileExists(""));
    EXPECT_TRUE(directoryExists(path("home")));
    EXPECT_FALSE(directoryExists(path("file.txt")));
    const std::string executable = executableDirectory();
    EXPECT_TRUE(directoryExists(executable));
    EXPECT_EQ(executable.front(), '/');
}

}  // namespace
}  // namespace tavlo

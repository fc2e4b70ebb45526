/*
 * Checks how two machine folders are found: the applications folder from XDG_DATA_HOME, and the
 * Windows directory from TAVLO_WINDOWS_DIR or else the running program's folder. The fixture saves
 * both variables before each test and restores them after, so cases may set or unset them freely.
 */
#include "platform/Paths.h"
#include "support/TestEnvironment.h"
#include "uninstall/MachineFolders.h"

#include <cstdlib>

namespace tavlo::test {
namespace {

class MachineFolders : public TestEnvironment {
protected:
    void SetUp() override
    {
        TestEnvironment::SetUp();
        for (const char* name : {"XDG_DATA_HOME", "TAVLO_WINDOWS_DIR"})
            if (const char* value = std::getenv(name))
                saved_.emplace_back(name, value);
    }
    void TearDown() override
    {
        ::unsetenv("XDG_DATA_HOME");
        ::unsetenv("TAVLO_WINDOWS_DIR");
        for (const auto& [name, value] : saved_)
            ::setenv(name.c_str(), value.c_str(), 1);
        TestEnvironment::TearDown();
    }

private:
    std::vector<std::pair<std::string, std::string>> saved_;
};

TEST_F(MachineFolders, ApplicationsFolderFollowsTheDataHomeWhenItIsAbsolute)
{
    struct Case {
        const char* dataHome;  // nullptr: not set
        std::string expected;
    };
    // Only an absolute value is used: unset, empty and relative values all fall back to the home's
    // .local/share.
    const Case cases[] = {
        {nullptr, path("home/.local/share/applications")},
        {"", path("home/.local/share/applications")},
        {"relative/share", path("home/.local/share/applications")},
        {"/srv/data", "/srv/data/applications"},
    };
    for (const Case& c : cases) {
        if (c.dataHome)
            ::setenv("XDG_DATA_HOME", c.dataHome, 1);
        else
            ::unsetenv("XDG_DATA_HOME");
        EXPECT_EQ(applicationsDirectory(), c.expected) << (c.dataHome ? c.dataHome : "unset");
    }
}

TEST_F(MachineFolders, WindowsDirectoryIsConfiguredOrBesideTheProgram)
{
    ::unsetenv("TAVLO_WINDOWS_DIR");
    const std::string besideProgram = windowsDirectory();
    // With the variable unset, the directory is the one holding the test executable.
    EXPECT_EQ(besideProgram + "/" + "uninstall_test", executablePath());
    ::setenv("TAVLO_WINDOWS_DIR", "/opt/windows", 1);
    EXPECT_EQ(windowsDirectory(), "/opt/windows");
}

}  // namespace
}  // namespace tavlo::test

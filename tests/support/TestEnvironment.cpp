/*
 * A gtest fixture that sandboxes each test in its own temporary folder. SetUp creates the folder
 * with mkdtemp and its home, config and runtime sub-folders. It saves HOME, TAVLO_REGISTRY,
 * XDG_CONFIG_HOME and XDG_RUNTIME_DIR, then points them into the folder. TearDown restores the
 * four variables and deletes the folder. The static file helpers and storeClientProduct work on
 * paths inside it, and the registry is a file at registryPath().
 */
#include "TestEnvironment.h"

#include "platform/BuildVersion.h"
#include "platform/RegistryStore.h"
#include "update/ProductRecord.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace tavlo::test {
namespace {

// An unset variable and one set to an empty string both come back as "".
std::string getEnv(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

void restoreEnv(const char* name, const std::string& value)
{
    // Because of the empty-value rule in getEnv, a variable that was set but empty before the test
    // ends up unset afterwards.
    if (value.empty())
        ::unsetenv(name);
    else
        ::setenv(name, value.c_str(), 1);
}

}  // namespace

void TestEnvironment::SetUp()
{
    // mkdtemp replaces the trailing XXXXXX in place, so the pattern must sit in a writable buffer.
    std::string pattern = (std::filesystem::temp_directory_path() / "tavlo-test-XXXXXX").string();
    // A failed ASSERT returns from SetUp before any variable is changed, which leaves the saved
    // values empty for TearDown.
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    root_ = pattern;
    registryPath_ = path("registry.reg");
    std::filesystem::create_directories(path("home"));
    std::filesystem::create_directories(path("config"));
    std::filesystem::create_directories(path("runtime"));
    // The runtime folder gets owner-only permissions (0700), as the XDG base directory rules
    // require of XDG_RUNTIME_DIR.
    std::filesystem::permissions(path("runtime"), std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::replace);

    // Values are saved before setenv overwrites them, so TearDown can put them back.
    savedHome_ = getEnv("HOME");
    savedRegistry_ = getEnv("TAVLO_REGISTRY");
    savedConfig_ = getEnv("XDG_CONFIG_HOME");
    savedRuntime_ = getEnv("XDG_RUNTIME_DIR");
    ::setenv("HOME", path("home").c_str(), 1);
    ::setenv("TAVLO_REGISTRY", registryPath_.c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", path("config").c_str(), 1);
    ::setenv("XDG_RUNTIME_DIR", path("runtime").c_str(), 1);
}

void TestEnvironment::TearDown()
{
    restoreEnv("HOME", savedHome_);
    restoreEnv("TAVLO_REGISTRY", savedRegistry_);
    restoreEnv("XDG_CONFIG_HOME", savedConfig_);
    restoreEnv("XDG_RUNTIME_DIR", savedRuntime_);
    std::error_code ignored;
    // Errors are ignored, so a partly removed folder does not throw during teardown.
    std::filesystem::remove_all(root_, ignored);
}

std::string TestEnvironment::path(const std::string& name) const
{
    return root_ + "/" + name;
}

std::string TestEnvironment::readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream content;
    // A file that cannot be opened yields an empty string.
    content << in.rdbuf();
    return content.str();
}

void TestEnvironment::writeFile(const std::string& path, const std::string& content)
{
    // Missing parent folders are created first, so a test can write at any depth.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << content;
}

bool TestEnvironment::storeClientProduct(const std::string& installPath) const
{
    const char* key = "SOFTWARE\\Quorvane\\Tavlo";
    // Version packs the major number into the high 16 bits and the minor into the low ones, so
    // major 1, minor 5 gives 65541.
    const std::pair<const char*, RegistryValue> values[] = {
        {"Name", RegistryValue::ofText("Tavlo")},
        {"SKU", RegistryValue::ofNumber(ProductSku::Tavlo)},
        {"Version", RegistryValue::ofNumber(BuildVersion::Major << 16 | BuildVersion::Minor)},
        {"InstallPath", RegistryValue::ofText(installPath)},
    };
    // This is the same file that TAVLO_REGISTRY points at, so code under test reads these values.
    RegistryStore registry(registryPath_);
    bool stored = registry.createKey(RegistryRoot::LocalMachine, key) == RegistryError::Success;
    for (const auto& [name, value] : values)
        stored = stored && registry.setValue(RegistryRoot::LocalMachine, key, name, value) == RegistryError::Success;
    return stored;
}

}  // namespace tavlo::test

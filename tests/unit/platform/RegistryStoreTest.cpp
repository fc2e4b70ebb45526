/*
 * Exercises RegistryStore, the registry kept in one .reg file whose location comes from the
 * environment. Each call names a root, a backslash-separated key and a value name, and returns a
 * RegistryError code. The tests check results both through the store and by parsing the file
 * directly with parseRegistryFile. Key and value names match without regard to case but keep their
 * first spelling. Later tests cover recovery: an unparsable file is kept aside under a .bad name,
 * a stale temporary file is ignored, an unusable path makes calls fail, and two processes writing
 * at once keep all their values.
 */
#include "platform/Paths.h"
#include "platform/RegistryFile.h"
#include "platform/RegistryStore.h"

#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include <sys/wait.h>
#include <unistd.h>

namespace tavlo {
namespace {

using test::TestEnvironment;
// Short names for the two roots used here. Both are kept in the same file.
constexpr auto LM = RegistryRoot::LocalMachine;
constexpr auto CR = RegistryRoot::ClassesRoot;
const std::string kTavloKey = "SOFTWARE\\Quorvane\\Tavlo";

class RegistryStoreTest : public TestEnvironment {
protected:
    // The shared instance. The first test shows it following path changes made after it exists, so
    // the fixture's registryPath() takes effect.
    RegistryStore& store() { return RegistryStore::instance(); }

    // A failed lookup counts as a test failure and yields the text of a default-constructed
    // RegistryValue.
    std::string text(RegistryRoot root, const std::string& key, const std::string& name)
    {
        RegistryValue value;
        EXPECT_EQ(store().getValue(root, key, name, value), RegistryError::Success) << key << " " << name;
        return value.text;
    }

    // Parses the file on disk, so assertions see exactly what was written, independent of what
    // getValue reports.
    RegistryFileContent fileContent()
    {
        RegistryFileContent content;
        std::string error;
        EXPECT_TRUE(parseRegistryFile(readFile(registryPath()), content, error)) << error;
        return content;
    }

    // Asks for index 0, 1, 2 and so on until a call fails. That final code must be NoMoreItems,
    // not some other error.
    std::vector<std::string> subkeys(RegistryRoot root, const std::string& key)
    {
        std::vector<std::string> names;
        std::string name;
        int result = RegistryError::Success;
        while ((result = store().enumerateSubkey(root, key, names.size(), name)) == RegistryError::Success)
            names.push_back(name);
        EXPECT_EQ(result, RegistryError::NoMoreItems);
        return names;
    }
};

TEST_F(RegistryStoreTest, FollowsTheRegistryChosenByTheEnvironment)
{
    EXPECT_EQ(store().path(), registryPath());
    ::setenv("TAVLO_REGISTRY", path("other.reg").c_str(), 1);
    EXPECT_EQ(store().path(), path("other.reg"));

    ::unsetenv("TAVLO_REGISTRY");
    const std::string underConfig = path("config") + "/tavlo/registry.reg";
    EXPECT_EQ(store().path(), underConfig);
    ASSERT_EQ(store().createKey(LM, kTavloKey), RegistryError::Success);
    EXPECT_TRUE(fileExists(underConfig));
}

TEST_F(RegistryStoreTest, NamesMatchWithoutCaseAndKeepTheirSpelling)
{
    // created is true the first time the key is made, and false when the same key is named again
    // in other case.
    bool created = false;
    ASSERT_EQ(store().createKey(LM, kTavloKey, &created), RegistryError::Success);
    EXPECT_TRUE(created);
    ASSERT_EQ(store().createKey(LM, "software\\QUORVANE\\tavlo", &created), RegistryError::Success);
    EXPECT_FALSE(created);

    ASSERT_EQ(store().setValue(LM, kTavloKey, "InstallPath", RegistryValue::ofText("/opt/quorvane")), 0);
    // A differently spelled key and value name reach the same value, so this call replaces
    // /opt/quorvane.
    ASSERT_EQ(store().setValue(LM, "Software\\quorvane\\TAVLO", "INSTALLPATH", RegistryValue::ofText("/games")), 0);
    EXPECT_EQ(text(LM, "SOFTWARE\\QUORVANE\\TAVLO", "installpath"), "/games");

    // createKey writes each missing parent as its own empty section. The second spellings changed
    // only the data, not the stored names.
    const RegistryFileContent expected{{
        {"HKEY_LOCAL_MACHINE\\SOFTWARE", {}},
        {"HKEY_LOCAL_MACHINE\\SOFTWARE\\Quorvane", {}},
        {"HKEY_LOCAL_MACHINE\\SOFTWARE\\Quorvane\\Tavlo", {{"InstallPath", RegistryValue::ofText("/games")}}},
    }};
    EXPECT_EQ(fileContent(), expected);
}

TEST_F(RegistryStoreTest, BothRootsShareOneFileButNotTheirKeys)
{
    // A CR key with the same path as an LM key is separate from it. The value set here is not
    // visible under LM, where the key does not exist. An empty key path names the root itself.
    ASSERT_EQ(store().createKey(CR, "Tavlo\\bt"), RegistryError::Success);
    ASSERT_EQ(store().setValue(CR, "Tavlo\\bt", "", RegistryValue::ofNumber(1718000000)), 0);
    RegistryValue value;
    EXPECT_EQ(store().getValue(CR, "TAVLO\\BT", "", value), RegistryError::Success);
    EXPECT_EQ(value, RegistryValue::ofNumber(1718000000));
    EXPECT_EQ(store().getValue(LM, "Tavlo\\bt", "", value), RegistryError::FileNotFound);
    EXPECT_FALSE(store().keyExists(LM, "Tavlo"));
    EXPECT_TRUE(store().keyExists(CR, "tavlo"));
    EXPECT_TRUE(store().keyExists(CR, ""));
}

TEST_F(RegistryStoreTest, ReportsMissingAndUnstorableNames)
{
    RegistryValue value;
    // A missing key or value gives FileNotFound for reads, writes and deletes alike. setValue does
    // not create the key it writes to.
    EXPECT_EQ(store().getValue(LM, kTavloKey, "Left", value), RegistryError::FileNotFound);
    EXPECT_EQ(store().setValue(LM, kTavloKey, "Left", RegistryValue::ofNumber(1)), RegistryError::FileNotFound);
    ASSERT_EQ(store().createKey(LM, kTavloKey), RegistryError::Success);
    EXPECT_EQ(store().getValue(LM, kTavloKey, "Left", value), RegistryError::FileNotFound);
    EXPECT_EQ(store().deleteValue(LM, kTavloKey, "Left"), RegistryError::FileNotFound);
    EXPECT_EQ(store().deleteKey(LM, "SOFTWARE\\Nothing"), RegistryError::FileNotFound);

    // Key paths with an empty part (a doubled, leading or trailing backslash) or a control byte
    // are refused with InvalidParameter, matching what parseRegistryFile rejects. The same goes
    // for a value name with a line break, and for deleting the empty path.
    for (const std::string key : {"A\\\\B", "\\A", "A\\", "A\nB", "A\x1f"})
        EXPECT_EQ(store().createKey(LM, key), RegistryError::InvalidParameter) << key;
    EXPECT_EQ(store().setValue(LM, kTavloKey, "two\nlines", RegistryValue::ofNumber(1)),
              RegistryError::InvalidParameter);
    EXPECT_EQ(store().deleteKey(LM, ""), RegistryError::InvalidParameter);
}

TEST_F(RegistryStoreTest, EnumeratesAndDeletesWholeSubtrees)
{
    // TavloX must not be taken for a child of Tavlo by prefix. The lowercase tavlo\GamePrefs adds
    // a second child to the same Tavlo key.
    for (const char* key : {"SOFTWARE\\Quorvane\\Ironvale", "SOFTWARE\\Quorvane\\Tavlo\\Preferences",
                            "SOFTWARE\\Quorvane\\TavloX", "SOFTWARE\\Quorvane\\tavlo\\GamePrefs"})
        ASSERT_EQ(store().createKey(LM, key), RegistryError::Success) << key;
    ASSERT_EQ(store().setValue(LM, "SOFTWARE\\Quorvane\\Tavlo\\GamePrefs", "1020", RegistryValue::ofText("x")), 0);

    // Subkeys come back in creation order, not sorted, so Preferences precedes GamePrefs.
    EXPECT_EQ(subkeys(LM, "SOFTWARE\\Quorvane"), (std::vector<std::string>{"Ironvale", "Tavlo", "TavloX"}));
    EXPECT_EQ(subkeys(LM, kTavloKey), (std::vector<std::string>{"Preferences", "GamePrefs"}));
    std::string name;
    EXPECT_EQ(store().enumerateSubkey(LM, "SOFTWARE\\Pellory", 0, name), RegistryError::FileNotFound);

    // Deleting a key removes its whole subtree, values included, whatever case the path is spelled
    // in. The sibling TavloX is left in place.
    ASSERT_EQ(store().deleteKey(LM, "software\\quorvane\\tavlo"), RegistryError::Success);
    EXPECT_FALSE(store().keyExists(LM, "SOFTWARE\\Quorvane\\Tavlo\\GamePrefs"));
    EXPECT_FALSE(store().keyExists(LM, kTavloKey));
    EXPECT_EQ(subkeys(LM, "SOFTWARE\\Quorvane"), (std::vector<std::string>{"Ironvale", "TavloX"}));
}

TEST_F(RegistryStoreTest, HandWrittenFilesNeedNotListParentsAndKeepForeignKeys)
{
    // The file has no sections for SOFTWARE or SOFTWARE\Quorvane, and it holds a root that neither
    // LM nor CR covers.
    writeFile(registryPath(),
              "Windows Registry Editor Version 5.00\n"
              "[HKEY_CURRENT_USER\\Somewhere]\n\"Kept\"=\"yes\"\n"
              "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Quorvane\\Duskfall]\n\"FarholdInstalled\"=dword:00000001\n");
    // Parents are implied by deeper keys, so SOFTWARE\Quorvane exists and is SOFTWARE's only
    // subkey.
    EXPECT_TRUE(store().keyExists(LM, "SOFTWARE\\Quorvane"));
    EXPECT_EQ(subkeys(LM, "SOFTWARE"), std::vector<std::string>{"Quorvane"});
    ASSERT_EQ(store().setValue(LM, "SOFTWARE\\Quorvane", "Seen", RegistryValue::ofNumber(1)), 0);

    // After the write, the foreign key stays first with its value. The implied parent gains its
    // own section at the end because it now has a value. SOFTWARE still gets none, which makes
    // three sections in all.
    const RegistryFileContent content = fileContent();
    ASSERT_EQ(content.keys.size(), 3u);
    EXPECT_EQ(content.keys[0].path, "HKEY_CURRENT_USER\\Somewhere");
    EXPECT_EQ(content.keys[0].values.at(0).second, RegistryValue::ofText("yes"));
    EXPECT_EQ(content.keys[2].path, "HKEY_LOCAL_MACHINE\\SOFTWARE\\Quorvane");
}

TEST_F(RegistryStoreTest, AnUnreadableFileIsKeptAsideOnceAndTheStoreStartsEmpty)
{
    const std::string broken = "Windows Registry Editor Version 5.00\n[HKEY_LOCAL_MACHINE\\A]\n\"a\"=\"open\n";
    writeFile(registryPath(), broken);
    writeFile(registryPath() + ".bad", "an older bad file");

    // stderr is captured so the report can be checked: it must name the file and the line, and
    // appear only once although three calls follow.
    testing::internal::CaptureStderr();
    EXPECT_FALSE(store().keyExists(LM, "A"));
    ASSERT_EQ(store().createKey(LM, "B"), RegistryError::Success);
    ASSERT_EQ(store().setValue(LM, "B", "b", RegistryValue::ofNumber(2)), RegistryError::Success);
    const std::string reported = testing::internal::GetCapturedStderr();

    EXPECT_NE(reported.find(registryPath()), std::string::npos);
    EXPECT_NE(reported.find("line 3"), std::string::npos) << reported;
    // The only newline sits at the end, so exactly one line was reported.
    EXPECT_EQ(reported.find('\n'), reported.size() - 1) << "reported more than once: " << reported;
    // The existing .bad file is not overwritten; the broken text goes to .bad.1 instead. The store
    // then starts empty, so the rewritten file holds key B alone.
    EXPECT_EQ(readFile(registryPath() + ".bad"), "an older bad file");
    EXPECT_EQ(readFile(registryPath() + ".bad.1"), broken);
    EXPECT_EQ(fileContent().keys.size(), 1u);
}

TEST_F(RegistryStoreTest, AnUnfinishedTemporaryFileIsIgnored)
{
    ASSERT_EQ(store().createKey(LM, "A"), RegistryError::Success);
    ASSERT_EQ(store().setValue(LM, "A", "kept", RegistryValue::ofText("whole")), RegistryError::Success);
    // What a writer that died before its rename leaves behind.
    const std::string stale = registryPath() + ".tmp-Xq81zz";
    // A truncated copy under a temporary name next to the registry.
    writeFile(stale, "Windows Registry Editor Version 5.00\n[HKEY_LOCAL_MACHINE\\A]\n\"kept\"=\"ha");

    // Reads see the committed value, not the stale copy. After a write the stale file no longer
    // exists, and it was not treated as a broken registry, since no .bad file appears.
    EXPECT_EQ(text(LM, "A", "kept"), "whole");
    ASSERT_EQ(store().setValue(LM, "A", "more", RegistryValue::ofNumber(7)), RegistryError::Success);
    EXPECT_EQ(text(LM, "A", "kept"), "whole");
    EXPECT_FALSE(fileExists(stale));
    EXPECT_FALSE(fileExists(registryPath() + ".bad"));
}

TEST_F(RegistryStoreTest, AFileThatCannotBeReadOrReplacedFailsEveryCall)
{
    // Permissions do not stop root, so the registry path is made a folder instead.
    std::filesystem::create_directories(registryPath());
    RegistryValue value;
    // A folder at the registry path gives AccessDenied for reads and writes. It is neither moved
    // aside as a bad file nor replaced.
    EXPECT_EQ(store().getValue(LM, "A", "a", value), RegistryError::AccessDenied);
    EXPECT_EQ(store().createKey(LM, "A"), RegistryError::AccessDenied);
    EXPECT_TRUE(directoryExists(registryPath()));
    EXPECT_FALSE(fileExists(registryPath() + ".bad"));
}

TEST_F(RegistryStoreTest, TwoProcessesWritingAtOnceLoseNothing)
{
    constexpr int kWrites = 100;
    ASSERT_EQ(store().createKey(LM, "Shared"), RegistryError::Success);
    pid_t children[2];
    for (int child = 0; child < 2; ++child) {
        children[child] = ::fork();
        ASSERT_GE(children[child], 0);
        if (children[child] == 0) {
            // Each child opens its own store on the same file, as a separate process would, and
            // writes 100 distinct names. _exit ends the child without running the parent's
            // test-framework cleanup, and exits with 1 if any write failed.
            RegistryStore own(registryPath());
            int failures = 0;
            for (int i = 0; i < kWrites; ++i) {
                const std::string name = (child == 0 ? "first" : "second") + std::to_string(i);
                failures += own.setValue(LM, "Shared", name, RegistryValue::ofNumber(i)) != RegistryError::Success;
            }
            ::_exit(failures == 0 ? 0 : 1);
        }
    }
    for (pid_t child : children) {
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    // All 200 values must be in the one key with their own numbers, so neither process's rewrite
    // dropped the other's values.
    const RegistryFileContent content = fileContent();
    ASSERT_EQ(content.keys.size(), 1u);
    EXPECT_EQ(content.keys[0].values.size(), 2u * kWrites);
    for (int i = 0; i < kWrites; ++i) {
        for (const char* writer : {"first", "second"}) {
            RegistryValue value;
            ASSERT_EQ(store().getValue(LM, "Shared", writer + std::to_string(i), value), RegistryError::Success);
            EXPECT_EQ(value.number, static_cast<std::uint32_t>(i));
        }
    }
}

}  // namespace
}  // namespace tavlo

/*
 * Tests how Duskfall scenario names are found. scenarioFileName picks the Name value of the
 * [Basic] section out of a file's text, duskfallScenarioTitles gives the built-in titles, and
 * duskfallScenarioFiles lists the names found in a folder's .mpr files. The name cases fall into
 * those that yield a name and those that yield none; the latter include characters that would
 * break the quoted SCEN item of an option string. The folder tests build real files, a FIFO,
 * symlinks and a locked file under the test environment's root.
 */
#include "support/TestEnvironment.h"
#include "lobby/duskfall/DuskfallScenarioFiles.h"
#include "lobby/duskfall/DuskfallScenarios.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace tavlo::test {
namespace {

// A literal with its NUL bytes.
template <std::size_t N>
std::string bytes(const char (&text)[N])
{
    // N counts the literal's closing NUL, so N - 1 keeps every inner NUL and drops only the last
    // one. Building from a plain const char* would stop at the first NUL.
    return std::string(text, N - 1);
}

// One file text and the name expected from it.
struct NameCase {
    const char* name;
    std::string text;
    std::string scenario;  // "" when the file contributes no row
};

void PrintTo(const NameCase& c, std::ostream* out) { *out << c.name; }

class ScenarioFileNameTest : public ::testing::TestWithParam<NameCase> {};

TEST_P(ScenarioFileNameTest, ReadsTheNameOfTheBasicSection)
{
    EXPECT_EQ(scenarioFileName(GetParam().text), GetParam().scenario);
}

// Section and key match in any case; a leading UTF-8 BOM, spaces, tabs and CR are trimmed;
// enclosing quotes are removed; the first Name wins; and a longer name is cut to 39 bytes.
INSTANTIATE_TEST_SUITE_P(Found, ScenarioFileNameTest, ::testing::Values(
    NameCase{"plain", "[Basic]\nName=My Map\nPlayers=4\n", "My Map"},
    NameCase{"after_other_sections", "[Map]\nName=Wrong\nSize=64\n[Basic]\nAuthor=x\nName=Right\n", "Right"},
    NameCase{"any_case", "[bASIC]\nNAME=Loud\n", "Loud"},
    NameCase{"spaces_and_crlf", "\xEF\xBB\xBF  [ Basic ]  \r\n\tName =  Spaced Out  \r\n", "Spaced Out"},
    NameCase{"enclosing_quotes", "[Basic]\nName=\"Quoted\"\n", "Quoted"},
    NameCase{"first_name_counts", "[Basic]\nName=First\nName=Second\n", "First"},
    NameCase{"no_line_end", "[Basic]\nName=Last Line", "Last Line"},
    NameCase{"cut_to_39_bytes", "[Basic]\nName=" + std::string(60, 'x') + "\n", std::string(39, 'x')},
    // 38 bytes and a two-byte character: the character does not fit and is left out whole.
    NameCase{"cut_before_a_character", "[Basic]\nName=" + std::string(38, 'x') + "\xC3\xA9 more\n",
             std::string(38, 'x')},
    NameCase{"non_utf8_bytes_kept", "[Basic]\nName=Caf\xE9\n", "Caf\xE9"}));

// A name that is empty or blank, commented out, outside [Basic], or holding a tab, control byte,
// NUL, quote, equals sign or colon gives no row.
INSTANTIATE_TEST_SUITE_P(None, ScenarioFileNameTest, ::testing::Values(
    NameCase{"empty_file", "", ""},
    NameCase{"no_section", "Name=Loose\n", ""},
    NameCase{"other_section_only", "[Map]\nName=Elsewhere\n", ""},
    NameCase{"section_ends_before_key", "[Basic]\nAuthor=x\n[Map]\nName=Elsewhere\n", ""},
    NameCase{"empty_name", "[Basic]\nName=\n", ""},
    NameCase{"blank_name", "[Basic]\nName=   \n", ""},
    NameCase{"commented_out", "[Basic]\n;Name=Hidden\n", ""},
    NameCase{"tab_inside", "[Basic]\nName=Tab\there\n", ""},
    NameCase{"control_character", "[Basic]\nName=Bell\x07\n", ""},
    NameCase{"nul_byte", bytes("[Basic]\nName=Nul\0Byte\n"), ""},
    // These would end the quoted SCEN or mislead the readers of the option string.
    NameCase{"quote", "[Basic]\nName=Mike's Map\n", ""},
    NameCase{"equals", "[Basic]\nName=a=b\n", ""},
    NameCase{"colon", "[Basic]\nName=Act 2: Return\n", ""},
    NameCase{"binary", bytes("\x7f" "ELF\x02\x01\x01\0\0\0[Bas\xff\xfe]\n\0Name=\x01\x02"), ""}));

// All 130 titles, and the 24 returned for false, must be non-empty and pass
// isTravellingScenarioName. The inner loop compares each title with every one before it, so
// duplicates fail.
TEST(DuskfallScenarios, BuiltInTitlesTravelAndDifferFromEachOther)
{
    const auto all = duskfallScenarioTitles(true);
    ASSERT_EQ(all.size(), 130u);
    ASSERT_EQ(duskfallScenarioTitles(false).size(), 24u);
    for (std::size_t i = 0; i < all.size(); ++i) {
        EXPECT_TRUE(!all[i].empty() && isTravellingScenarioName(all[i])) << all[i];
        for (std::size_t j = 0; j < i; ++j)
            EXPECT_NE(all[i], all[j]);
    }
}

class ScenarioFolderTest : public TestEnvironment {
protected:
    std::string folder() const { return path("game"); }
    // Writes a [Basic] section with the given name, followed by a [Map] section that must not
    // disturb the reading.
    void scenario(const std::string& file, const std::string& name)
    {
        writeFile(folder() + "/" + file, "[Basic]\nName=" + name + "\n\n[Map]\nSize=32\n");
    }
};

// Only regular .mpr files count, with the extension in any case. The .txt, .mpr.bak and .mp files
// are left out, as are the directory, the FIFO and the device link named .mpr, and empty.mpr with
// no Name.
TEST_F(ScenarioFolderTest, ListsScenarioFilesOfAnyCaseInFileNameOrder)
{
    scenario("b.mpr", "Bee");
    scenario("A.MPR", "Upper");
    scenario("c.Mpr", "Mixed");
    scenario("notes.txt", "Not a scenario");
    scenario("d.mpr.bak", "Backup");
    scenario("e.mp", "Short");
    writeFile(folder() + "/empty.mpr", "[Basic]\nAuthor=nobody\n");
    std::filesystem::create_directories(folder() + "/folder.mpr");
    // Opening a FIFO for reading blocks until a writer appears, so this entry must be passed over.
    ASSERT_EQ(::mkfifo((folder() + "/pipe.mpr").c_str(), 0600), 0);
    // /dev/zero never ends, so a reader that followed this link would get endless zero bytes.
    std::filesystem::create_symlink("/dev/zero", folder() + "/device.mpr");
    std::filesystem::create_symlink("b.mpr", folder() + "/link.mpr");

    // Rows come from A.MPR, b.mpr, c.Mpr and link.mpr in that order; the link to b.mpr is
    // followed, giving Bee twice.
    EXPECT_EQ(duskfallScenarioFiles(folder()), (std::vector<std::string>{"Upper", "Bee", "Mixed", "Bee"}));
    // A missing folder and an empty path both give an empty list.
    EXPECT_TRUE(duskfallScenarioFiles(path("missing")).empty());
    EXPECT_TRUE(duskfallScenarioFiles("").empty());
}

TEST_F(ScenarioFolderTest, ReadsOnlyTheStartOfAHugeFile)
{
    // The name ahead of a large map is found; a name only after the read bound is not, and
    // neither is one cut by the bound.
    scenario("ahead.mpr", "Ahead");
    // Growing the file to eight times the limit pads it with zero bytes after the name.
    std::filesystem::resize_file(folder() + "/ahead.mpr", 8 * kScenarioFileReadLimit);
    writeFile(folder() + "/behind.mpr",
              "[Map]\n" + std::string(kScenarioFileReadLimit, 'x') + "\n[Basic]\nName=Behind\n");
    const std::string head = "[Basic]\nName=";
    // The newline count makes "[Basic]\nName=" end 3 bytes before the limit, so only "Cut" lies
    // inside the bound; it is left out rather than read as a short name.
    writeFile(folder() + "/cut.mpr", std::string(kScenarioFileReadLimit - head.size() - 3, '\n') + head +
                                         "Cut Short Name\n");
    EXPECT_EQ(duskfallScenarioFiles(folder()), (std::vector<std::string>{"Ahead"}));
}

TEST_F(ScenarioFolderTest, LeavesOutAFileThatCannotBeRead)
{
    // root ignores permission bits, so the locked file would still be readable.
    if (::geteuid() == 0)
        GTEST_SKIP() << "file permissions do not hold for root";
    scenario("locked.mpr", "Locked");
    scenario("open.mpr", "Open");
    ::chmod((folder() + "/locked.mpr").c_str(), 0);
    EXPECT_EQ(duskfallScenarioFiles(folder()), (std::vector<std::string>{"Open"}));
}

}  // namespace
}  // namespace tavlo::test

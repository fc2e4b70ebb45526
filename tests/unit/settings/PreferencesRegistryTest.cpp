/*
 * Tests loadPreferences and savePreferences, which carry a PreferencesRecord to and from the
 * Preferences key of the registry file. When the key is missing, load returns false, fills the
 * record with defaults and writes every default value in a fixed order; when the key exists, each
 * missing or unreadable value takes its default and the rest are read. A failed write makes save
 * return false. Values are written by hand through RegistryKey to build the unreadable cases.
 */
#include "settings/PreferencesRegistry.h"

#include "platform/RegistryFile.h"
#include "settings/RegistryKey.h"

#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace tavlo {
namespace {

class PreferencesRegistryTest : public test::TestEnvironment {
protected:
    // The preferences key, opened for writing values by hand.
    RegistryKey key;

    // Only the key is created; each test writes the values it needs.
    void createKey() { ASSERT_TRUE(key.createUnderRoot(kPreferencesKey, "Preferences", 0)); }
};

TEST_F(PreferencesRegistryTest, AFreshRegistryGetsEveryDefaultInOrder)
{
    PreferencesRecord record;
    // A missing key makes the first load report false, though it writes the defaults.
    EXPECT_FALSE(loadPreferences(record));
    EXPECT_EQ(record, PreferencesRecord{});

    RegistryFileContent content;
    std::string error;
    // The file is parsed to check the names, order and types written, and the Preferences key is
    // the last one in it.
    ASSERT_TRUE(parseRegistryFile(readFile(registryPath()), content, error)) << error;
    ASSERT_FALSE(content.keys.empty());
    EXPECT_EQ(content.keys.back().path, "HKEY_LOCAL_MACHINE\\SOFTWARE\\Quorvane\\Tavlo\\Preferences");
    // Negative numbers are stored as the unsigned 32-bit value with the same bits.
    const auto number = [](std::int32_t value) { return RegistryValue::ofNumber(static_cast<std::uint32_t>(value)); };
    const std::vector<std::pair<std::string, RegistryValue>> expected = {
        {"Left", number(0)},           {"Right", number(500)},      {"Top", number(0)},
        {"Bottom", number(400)},       {"Sounds", number(1)},       {"SoundDepth", number(1)},
        {"Filter", number(0)},         {"FontName", RegistryValue::ofText("MS Serif")},
        {"FontHeight", number(-16)},   {"FontPoint", number(12)},   {"FontWeight", number(400)},
        {"FontItalic", number(0)},
    };
    EXPECT_EQ(content.keys.back().values, expected);

    PreferencesRecord again;
    // Set so the test can see that a load replaces every field; it now returns true because the
    // key exists.
    again.left = 99;
    EXPECT_TRUE(loadPreferences(again));
    EXPECT_EQ(again, PreferencesRecord{});
}

TEST_F(PreferencesRegistryTest, SavedValuesComeBack)
{
    PreferencesRecord record;
    record.left = -20;
    record.right = 1900;
    record.top = 15;
    record.bottom = 1000;
    record.filter = true;
    record.sounds = false;
    record.soundDepth = 0;
    record.fontName = "Pellory Sans";
    record.fontHeight = -13;
    record.fontPoint = 10;
    record.fontWeight = 700;
    record.fontItalic = 1;
    ASSERT_TRUE(savePreferences(record));
    PreferencesRecord loaded;
    EXPECT_TRUE(loadPreferences(loaded));
    EXPECT_EQ(loaded, record);
}

TEST_F(PreferencesRegistryTest, UnreadableValuesTakeTheirDefaults)
{
    createKey();
    // Text where a number is expected gives the default 0, not the 5 the record held.
    ASSERT_TRUE(key.writeText("Left", "12"));  // wrong type
    ASSERT_TRUE(key.writeInt("Right", 640));
    ASSERT_TRUE(key.writeInt("Sounds", 0));
    ASSERT_TRUE(key.writeInt("Filter", 7));  // any non-zero value is true
    ASSERT_TRUE(key.writeText("FontName", std::string(40, 'W')));
    ASSERT_TRUE(key.writeInt("FontPoint", 9));
    PreferencesRecord record;
    record.left = 5;
    record.fontName = "Kept Before Loading";
    // FontWeight is missing from the key, so the 900 already in the record is replaced by the
    // default 400.
    record.fontWeight = 900;
    EXPECT_TRUE(loadPreferences(record));
    EXPECT_EQ(record.left, 0);
    EXPECT_EQ(record.right, 640);
    EXPECT_FALSE(record.sounds);
    EXPECT_TRUE(record.filter);
    EXPECT_EQ(record.fontName, "MS Serif");
    EXPECT_EQ(record.fontPoint, 9);
    EXPECT_EQ(record.fontWeight, 400);
}

TEST_F(PreferencesRegistryTest, FontNameFitsInThirtyOneCharacters)
{
    // The longest name accepted, which the test name puts at 31 characters.
    const std::string longest(PreferencesRecord::kFontNameLimit, 'F');
    createKey();
    ASSERT_TRUE(key.writeText("FontName", longest));
    PreferencesRecord record;
    EXPECT_TRUE(loadPreferences(record));
    EXPECT_EQ(record.fontName, longest);

    // One character over the limit makes the default name come back.
    ASSERT_TRUE(key.writeText("FontName", longest + "F"));
    EXPECT_TRUE(loadPreferences(record));
    EXPECT_EQ(record.fontName, "MS Serif");
}

TEST_F(PreferencesRegistryTest, AFailedWriteStopsTheSave)
{
    // Permissions do not stop root, so the registry path is made a folder instead.
    std::filesystem::create_directories(registryPath());
    // With the registry path taken by a folder, save fails, load reports false and leaves
    // defaults, and nothing is written inside the folder.
    PreferencesRecord record;
    EXPECT_FALSE(savePreferences(record));
    EXPECT_FALSE(loadPreferences(record));
    EXPECT_EQ(record, PreferencesRecord{});
    EXPECT_TRUE(std::filesystem::is_empty(registryPath()));
}

}  // namespace
}  // namespace tavlo

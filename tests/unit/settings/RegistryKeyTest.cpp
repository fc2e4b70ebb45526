/*
 * Exercises RegistryKey against the registry that TestEnvironment provides for each test. It
 * covers opening versus creating keys under a root, typed reads and writes of 32-bit numbers and
 * text, text and subkey reads bounded by a caller's buffer, handles opened read-only, the default
 * value and deletion. Each test builds fresh RegistryKey objects, often a writer and a second
 * handle that reads back what the writer left. Failures are checked both by the return value and
 * by lastError(), and failed reads are checked to leave the caller's output as it was.
 */
#include "settings/RegistryKey.h"

#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <cstring>

namespace tavlo {
namespace {

// The doubled backslashes are single separators in the key path; later tests reopen it with other
// letter case and still match it.
const std::string kKey = "SOFTWARE\\Quorvane\\Tavlo";

class RegistryKeyTest : public test::TestEnvironment {};

// A default-constructed key is not open, so the read and the write fail before anything is opened.
TEST_F(RegistryKeyTest, ClosedOrMissingKeysFail)
{
    RegistryKey key;
    std::int32_t number = 5;
    EXPECT_FALSE(key.readInt("Left", number));
    EXPECT_FALSE(key.writeInt("Left", 1));
    // Opening does not create a key that was never made, so it reports FileNotFound and the handle
    // stays closed.
    EXPECT_FALSE(key.openUnderRoot(kKey, true));
    EXPECT_EQ(key.lastError(), RegistryError::FileNotFound);
    EXPECT_FALSE(key.isOpen());
    // The failed read wrote nothing into number, so its starting 5 survives.
    EXPECT_EQ(number, 5);
}

TEST_F(RegistryKeyTest, CreateTellsNewFromExisting)
{
    RegistryKey key;
    ASSERT_TRUE(key.createUnderRoot(kKey, "Preferences", 0));
    EXPECT_EQ(key.disposition(), RegistryDisposition::CreatedNewKey);
    // The same path spelled in other case finds the key made a line earlier, which disposition()
    // reports as an existing key rather than a new one.
    ASSERT_TRUE(key.createUnderRoot("software\\quorvane\\TAVLO", "Preferences", 0));
    EXPECT_EQ(key.disposition(), RegistryDisposition::OpenedExistingKey);
    // After close() the handle refuses writes, yet the key can still be reopened, so closing does
    // not remove it.
    key.close();
    EXPECT_FALSE(key.writeInt("Left", 1));
    EXPECT_TRUE(key.openUnderRoot(kKey, false));
}

TEST_F(RegistryKeyTest, NumbersAndTextsKeepTheirTypes)
{
    RegistryKey key;
    ASSERT_TRUE(key.createUnderRoot(kKey, "", 0));
    // -16 is stored as a signed number and 0xfedcba98u as an unsigned one, so the reads below can
    // show how each type is reinterpreted.
    ASSERT_TRUE(key.writeInt("FontHeight", -16));
    ASSERT_TRUE(key.writeUnsigned("Mask", 0xfedcba98u));
    ASSERT_TRUE(key.writeText("FontName", "MS Serif"));

    RegistryKey reader;
    ASSERT_TRUE(reader.openUnderRoot(kKey, true));
    std::int32_t height = 0;
    std::uint32_t mask = 0;
    EXPECT_TRUE(reader.readInt("fontheight", height));
    EXPECT_EQ(height, -16);
    EXPECT_TRUE(reader.readUnsigned("Mask", mask));
    EXPECT_EQ(mask, 0xfedcba98u);
    std::uint32_t asUnsigned = 0;
    // Reading the signed value as unsigned keeps its bits: -16 in two's complement is 0xfffffff0.
    EXPECT_TRUE(reader.readUnsigned("FontHeight", asUnsigned));
    EXPECT_EQ(asUnsigned, 0xfffffff0u);

    std::int32_t untouched = 7;
    // A text value read as a number is a type mismatch: the read fails with InvalidData and the
    // output keeps its 7.
    EXPECT_FALSE(reader.readInt("FontName", untouched));
    EXPECT_EQ(reader.lastError(), RegistryError::InvalidData);
    EXPECT_EQ(untouched, 7);
    std::string text = "untouched";
    EXPECT_FALSE(reader.readText("FontHeight", text));
    EXPECT_EQ(reader.lastError(), RegistryError::InvalidData);
    EXPECT_EQ(text, "untouched");
    // A missing value reports FileNotFound, which tells it apart from the type mismatch above.
    EXPECT_FALSE(reader.readText("Missing", text));
    EXPECT_EQ(reader.lastError(), RegistryError::FileNotFound);
}

TEST_F(RegistryKeyTest, TextReadsAreBoundedByTheBuffer)
{
    RegistryKey key;
    ASSERT_TRUE(key.createUnderRoot(kKey, "", 0));
    ASSERT_TRUE(key.writeText("Name", "Duskfall"));  // 8 bytes and the terminator

    char buffer[16];
    std::memset(buffer, 'x', sizeof buffer);
    // The size counts the terminator. 8 bytes hold the eight letters but not the zero, so the read
    // fails with MoreData and writes nothing, and buffer[0] is still 'x'.
    EXPECT_FALSE(key.readText("Name", buffer, 8));
    EXPECT_EQ(key.lastError(), RegistryError::MoreData);
    EXPECT_EQ(buffer[0], 'x');
    // 9 bytes fit letters plus terminator; buffer[9], just past them, keeps its filler, so the
    // read writes no further than the text needs.
    EXPECT_TRUE(key.readText("Name", buffer, 9));
    EXPECT_STREQ(buffer, "Duskfall");
    EXPECT_EQ(buffer[9], 'x');
    // A null buffer fails even though the stated size would fit.
    EXPECT_FALSE(key.readText("Name", nullptr, 16));
}

TEST_F(RegistryKeyTest, KeysOpenedForReadingRefuseChanges)
{
    RegistryKey key;
    ASSERT_TRUE(key.createUnderRoot(kKey, "", 0));
    ASSERT_TRUE(key.writeInt("Left", 3));
    // Reopening the same object read-only replaces its writable handle, so the write and delete
    // below are refused with AccessDenied while reads still work.
    ASSERT_TRUE(key.openUnderRoot(kKey, true));
    EXPECT_FALSE(key.writeInt("Left", 4));
    EXPECT_FALSE(key.deleteValue("Left"));
    EXPECT_EQ(key.lastError(), RegistryError::AccessDenied);
    std::int32_t left = 0;
    EXPECT_TRUE(key.readInt("Left", left));
    EXPECT_EQ(left, 3);
}

TEST_F(RegistryKeyTest, DefaultValueAndDeletion)
{
    RegistryKey key;
    // open and create name their root explicitly, unlike the UnderRoot variants; this key lives
    // under ClassesRoot.
    ASSERT_TRUE(key.create(RegistryRoot::ClassesRoot, "Tavlo\\bt", "", 0));
    // An empty name addresses the key's default value.
    ASSERT_TRUE(key.writeUnsigned("", 1718000000u));
    ASSERT_TRUE(key.writeText("Other", "kept"));

    RegistryKey reader;
    ASSERT_TRUE(reader.open(RegistryRoot::ClassesRoot, "Tavlo\\bt", true));
    std::uint32_t when = 0;
    EXPECT_TRUE(reader.readUnsigned("", when));
    EXPECT_EQ(when, 1718000000u);
    // The key exists only under ClassesRoot, so openUnderRoot, working from its own root, does not
    // find it.
    EXPECT_FALSE(RegistryKey().openUnderRoot("Tavlo\\bt", true));

    EXPECT_TRUE(key.deleteValue(""));
    // The second delete finds nothing left and reports FileNotFound.
    EXPECT_FALSE(key.deleteValue(""));
    EXPECT_EQ(key.lastError(), RegistryError::FileNotFound);
    // The reader's handle, opened earlier, sees the deletion made through the other handle.
    EXPECT_FALSE(reader.readUnsigned("", when));
    std::string other;
    // Deleting the default value leaves named values alone, and the lowercase name still matches
    // the value written as Other.
    EXPECT_TRUE(reader.readText("other", other));
    EXPECT_EQ(other, "kept");
}

TEST_F(RegistryKeyTest, EnumeratesSubkeysIntoBoundedBuffers)
{
    for (const char* product : {"Ironvale", "Duskfall", "Larkspur"}) {
        RegistryKey key;
        ASSERT_TRUE(key.createUnderRoot("SOFTWARE\\Quorvane\\" + std::string(product), "", 0));
    }
    RegistryKey key;
    ASSERT_TRUE(key.openUnderRoot("SOFTWARE\\Quorvane", true));
    char name[9];
    char className[8] = "junk";
    // Indices follow the creation order of the three loop keys, so 1 is the second one created.
    // name needs 9 bytes for eight letters plus terminator, and the empty class overwrites the
    // junk text with an empty string.
    ASSERT_TRUE(key.enumerateSubkey(1, name, sizeof name, className, sizeof className));
    EXPECT_STREQ(name, "Duskfall");
    EXPECT_STREQ(className, "");
    // Index 0, the first key created, also has eight letters, so 8 bytes leave no room for its
    // terminator and the call reports MoreData.
    EXPECT_FALSE(key.enumerateSubkey(0, name, 8, className, sizeof className));
    EXPECT_EQ(key.lastError(), RegistryError::MoreData);
    // Index 3 is one past the last of the three subkeys.
    EXPECT_FALSE(key.enumerateSubkey(3, name, sizeof name, className, sizeof className));
    EXPECT_EQ(key.lastError(), RegistryError::NoMoreItems);

    std::string whole;
    // The std::string overload has no caller size to run out of.
    ASSERT_TRUE(key.enumerateSubkey(2, whole));
    EXPECT_EQ(whole, "Larkspur");
}

}  // namespace
}  // namespace tavlo

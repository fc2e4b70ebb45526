/*
 * Tests patchErrorLine, which names a game and its installed version, and appendPatchError, which
 * appends that line to a file and reports whether the write worked.
 */
#include "update/PatchErrorLog.h"

#include "support/TestEnvironment.h"
#include "update/VersionNumber.h"

#include <gtest/gtest.h>

namespace tavlo {
namespace {

TEST(PatchErrorLog, LineNamesTheGameAndTheInstalledVersion)
{
    struct Case {
        std::int32_t sku;
        std::uint32_t version;
        const char* line;
    };
    // The minor is padded to three digits, so 4 becomes "004" while 1234 stays whole. Only 1001,
    // 1008 and 1020 get a game name and a "v".
    const Case cases[] = {
        {1001, packVersion(1, 4), "Error updating Larkspur v1.004\n"},
        {1008, packVersion(2, 150), "Error updating Duskfall v2.150\n"},
        {1020, packVersion(3, 1234), "Error updating Ironvale v3.1234\n"},
        {1020, packVersion(0, 0), "Error updating Ironvale v0.000\n"},
        // Other editions of a game and other products carry no label.
        {1021, packVersion(1, 4), "Error updating 1.004\n"},
        {1016, packVersion(65535, 65535), "Error updating 65535.65535\n"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(patchErrorLine(c.sku, c.version), c.line) << c.sku;
}

class PatchErrorFile : public test::TestEnvironment {};

TEST_F(PatchErrorFile, AppendsOneLinePerFailure)
{
    const std::string file = path("patch.err");
    writeFile(file, "earlier report\n");
    EXPECT_TRUE(appendPatchError(file, 1008, packVersion(1, 2)));
    EXPECT_TRUE(appendPatchError(file, 1001, packVersion(2, 30)));
    EXPECT_EQ(readFile(file), "earlier report\nError updating Duskfall v1.002\nError updating Larkspur v2.030\n");
}

TEST_F(PatchErrorFile, ReportsAFolderThatCannotBeWritten)
{
    // The missing folder is not created, so the append reports failure.
    EXPECT_FALSE(appendPatchError(path("missing/patch.err"), 1008, packVersion(1, 2)));
}

}  // namespace
}  // namespace tavlo

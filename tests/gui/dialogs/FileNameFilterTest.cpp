/*
 * Checks fileNameFilter against a table of input patterns and the Qt filter strings expected from
 * them. Each case covers one input form, "Description|patterns" or bare patterns, with the
 * expected output beside it.
 */
#include "gui/FileNameFilter.h"

#include <gtest/gtest.h>

#include <string>

namespace tavlo {
namespace {

struct FilterCase {
    std::string pattern;
    const char* filter;
};

class FileNameFilterTest : public ::testing::TestWithParam<FilterCase> {};

TEST_P(FileNameFilterTest, OffersEachPatternInBothCases)
{
    EXPECT_EQ(fileNameFilter(GetParam().pattern).toStdString(), GetParam().filter);
}

INSTANTIATE_TEST_SUITE_P(
    Patterns, FileNameFilterTest,
    ::testing::Values(FilterCase{"AI Files (*.AI) | *.AI", "AI Files (*.AI *.ai)"},
                      FilterCase{"AI Files|*.AI;*.AIX", "AI Files (*.AI *.ai *.AIX *.aix)"},
                      FilterCase{"*.mpr", "*.mpr (*.mpr *.MPR)"},
                      FilterCase{"*.a;*.B", "*.a *.B (*.a *.A *.B *.b)"},
                      FilterCase{"Maps (*.mpr *.Map)", "Maps (*.mpr *.MPR *.Map *.map *.MAP)"},
                      FilterCase{"", ""}));

}  // namespace
}  // namespace tavlo

/*
 * Tests the conversion between QFont and the stored FontChoice fields in both directions.
 * fontChoiceOf reads a font into face, point size, weight, italic and height. chooserFont builds a
 * font from those fields to seed a chooser.
 */
#include "gui/FontMapping.h"

#include <QFont>

#include <gtest/gtest.h>

namespace tavlo {
namespace {

TEST(FontMappingTest, TenPointBoldItalicBecomesTheStoredFields)
{
    QFont font(QStringLiteral("DejaVu Sans"), 10, QFont::Bold, true);
    const FontChoice choice = fontChoiceOf(font);
    EXPECT_EQ(choice.faceName, "DejaVu Sans");
    EXPECT_EQ(choice.pointSize, 10);
    // Bold is stored as weight 700 and normal as 400.
    EXPECT_EQ(choice.weight, 700);
    EXPECT_TRUE(choice.italic);
    // A font sized in points gets a negative height.
    EXPECT_LT(choice.height, 0);
}

TEST(FontMappingTest, PointSizeIsCutToWholePoints)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSizeF(11.8);
    // 11.8 points is stored as 11: the fraction is dropped, not rounded.
    EXPECT_EQ(fontChoiceOf(font).pointSize, 11);
    EXPECT_EQ(fontChoiceOf(font).weight, 400);
    EXPECT_FALSE(fontChoiceOf(font).italic);
}

TEST(FontMappingTest, PixelSizedFontKeepsItsHeight)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(16);
    const FontChoice choice = fontChoiceOf(font);
    // A pixel size of 16 is kept as height -16, and a positive point size is still filled in.
    EXPECT_EQ(choice.height, -16);
    EXPECT_GT(choice.pointSize, 0);
}

TEST(FontMappingTest, ChooserIsSeededInPointsWhenTheyAreKnown)
{
    // With a non-zero point size of 12 the font is sized in points, and the -16 height is not
    // used.
    const QFont seeded = chooserFont({"DejaVu Sans", -16, 12, 700, true});
    EXPECT_EQ(seeded.pointSize(), 12);
    EXPECT_TRUE(seeded.bold());
    EXPECT_TRUE(seeded.italic());
    EXPECT_EQ(seeded.family(), "DejaVu Sans");

    const QFont fromHeight = chooserFont({"DejaVu Sans", -16, 0, 400, false});
    // With point size 0, the magnitude of height -16 becomes a pixel size of 16.
    EXPECT_EQ(fromHeight.pixelSize(), 16);
    EXPECT_FALSE(fromHeight.bold());
}

}  // namespace
}  // namespace tavlo

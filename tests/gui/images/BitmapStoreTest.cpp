/*
 * Checks that BitmapStore draws every picture id the client uses at its expected size, with
 * visible content and no two pictures alike. It also checks that a picture is cached after the
 * first draw and that unused ids give a null pixmap. The app icon is checked at several sizes, and
 * a contact sheet of all pictures is saved as a screenshot.
 */
#include "Screenshots.h"
#include "gui/images/BitmapIds.h"
#include "gui/images/BitmapStore.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <vector>

namespace tavlo {
namespace {

// One group of picture ids that must all come out at the same size.
struct PictureCase {
    std::vector<int> ids;
    QSize size;
};

// Inclusive on both ends, so range(346, 355) gives ten ids.
std::vector<int> range(int first, int last)
{
    std::vector<int> ids;
    for (int id = first; id <= last; ++id)
        ids.push_back(id);
    return ids;
}

const std::vector<PictureCase>& cases()
{
    static const std::vector<PictureCase> all{
        {{300, 301, 302, 303, 304, 305, 306, 307, 308, 309, 310, 311, 312, 316, 317, 318}, {24, 24}},
        {{320, 322, 324, 326, 327, 330, 331, 332, 333, 344, 345}, {16, 16}},
        {range(346, 355), {16, 16}},
        {range(356, 366), {24, 24}},
        {range(340, 343), {468, 60}},
        {range(371, 379), {64, 64}},
        {{368}, {420, 340}},
    };
    return all;
}

// True as soon as any pixel has non-zero alpha. A fully transparent picture counts as blank.
bool hasInk(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y).alpha() > 0)
                return true;
    return false;
}

// One sheet of every picture, for people to look at.
void saveContactSheet()
{
    // Row layout with 8-pixel gaps and margins. A picture wraps to a new row when it would cross x
    // = 552. For example, a 468-wide banner at x = 8 ends at 476 and fits, but the next one would
    // start at 484 and wrap.
    QImage sheet(560, 760, QImage::Format_ARGB32);
    sheet.fill(QColor(0xee, 0xee, 0xee));
    QPainter painter(&sheet);
    int x = 8;
    int y = 8;
    int rowHeight = 0;
    for (const PictureCase& group : cases()) {
        for (int id : group.ids) {
            const QPixmap& picture = BitmapStore::bitmap(id);
            if (x + picture.width() > sheet.width() - 8) {
                x = 8;
                // Moves down by the tallest picture of the row just finished, so pictures of mixed
                // heights never overlap.
                y += rowHeight + 8;
                rowHeight = 0;
            }
            painter.drawPixmap(x, y, picture);
            x += picture.width() + 8;
            rowHeight = std::max(rowHeight, picture.height());
        }
    }
    // The icon goes below the last row, which may still be open, so its height is added here.
    painter.drawPixmap(8, y + rowHeight + 8, BitmapStore::appIcon(128));
    painter.end();
    test::saveScreenshot(sheet, "bitmaps");
}

TEST(BitmapStoreTest, EveryPictureTheClientNamesIsDrawnAtItsSize)
{
    std::vector<QImage> seen;
    for (const PictureCase& group : cases()) {
        for (int id : group.ids) {
            const QPixmap& picture = BitmapStore::bitmap(id);
            ASSERT_FALSE(picture.isNull()) << "bitmap " << id;
            EXPECT_EQ(picture.size(), group.size) << "bitmap " << id;
            const QImage image = picture.toImage();
            EXPECT_TRUE(hasInk(image)) << "bitmap " << id;
            // Each image is compared with all earlier ones, so two ids that draw the same picture
            // are caught even across groups.
            for (const QImage& other : seen)
                EXPECT_NE(image, other) << "bitmap " << id << " looks like another one";
            seen.push_back(image);
        }
    }
    // The same address on both calls shows the store hands back one kept pixmap, not a fresh one
    // each time.
    EXPECT_EQ(&BitmapStore::bitmap(300), &BitmapStore::bitmap(300)) << "drawn once, then kept";
    // 313 is missing from the first group on purpose. It must give a null pixmap, like the
    // negative id.
    EXPECT_TRUE(BitmapStore::bitmap(313).isNull());
    EXPECT_TRUE(BitmapStore::bitmap(-1).isNull());
    saveContactSheet();
}

TEST(BitmapStoreTest, AppIconIsDrawnAtAnySize)
{
    // Sizes range from small to large, so the icon must be drawn at each size rather than taken
    // from one fixed picture.
    for (int size : {16, 32, 48, 256}) {
        const QPixmap icon = BitmapStore::appIcon(size);
        EXPECT_EQ(icon.size(), QSize(size, size));
        EXPECT_TRUE(hasInk(icon.toImage()));
    }
    EXPECT_FALSE(BitmapStore::bitmap(BitmapId::ApplicationIcon).isNull());
}


}  // namespace
}  // namespace tavlo

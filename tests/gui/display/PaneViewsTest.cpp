/*
 * Checks two display widgets: a topic pane view that mirrors a TopicPane's lines as read-only
 * plain text, and a banner view that draws a stored bitmap stretched to its own size. Each test
 * drives the model or the view and compares the rendered text or grabbed pixels with the expected
 * result, saving a screenshot along the way.
 */
#include "Screenshots.h"
#include "gui/display/BannerView.h"
#include "gui/display/TopicPaneView.h"
#include "gui/images/BitmapStore.h"

#include <QImage>

#include <gtest/gtest.h>

#include <cstdlib>

namespace tavlo {
namespace {

TEST(TopicPaneViewTest, ShowsThePaneLinesWithoutTheirLineEnds)
{
    TopicPane pane;
    pane.appendTopicLine("Ironvale\r\n");
    TopicPaneView view(pane);
    // This line is appended after the view is built, so the view has to follow later changes to
    // the pane, not only copy it once.
    pane.appendTopicLine("There is no topic for this channel\r\n");
    // The expected text pins how raw non-ASCII bytes from the pane come out as characters in the
    // view.
    pane.appendTopicLine("caf\xe9 \xe2\x82\xac 3\n");
    EXPECT_EQ(view.toPlainText(),
              QStringLiteral("Ironvale\nThere is no topic for this channel\ncaf\u00e9 \u20ac 3"));
    EXPECT_TRUE(view.isReadOnly());
    view.resize(300, 60);
    test::saveScreenshot(view, "topic-pane");
    pane.clear();
    // Clearing the pane must empty the view as well.
    EXPECT_TRUE(view.toPlainText().isEmpty());
}

bool near(const QColor& a, const QColor& b)
{
    // Allows each channel to be 12 levels apart, so smoothing from scaling does not fail the
    // comparison.
    constexpr int kTolerance = 12;
    return std::abs(a.red() - b.red()) <= kTolerance && std::abs(a.green() - b.green()) <= kTolerance &&
           std::abs(a.blue() - b.blue()) <= kTolerance;
}

TEST(BannerViewTest, DrawsTheChosenBannerStretchedToThePane)
{
    BannerView view;
    const QSize natural = BitmapStore::bannerSize();
    view.resize(natural);
    const QImage empty = view.grab().toImage();
    // At the bitmap's natural size, the grab must match the bitmap exactly once both are in RGB32.
    view.setBitmap(342);
    EXPECT_EQ(view.grab().toImage().convertToFormat(QImage::Format_RGB32),
              BitmapStore::bitmap(342).toImage().convertToFormat(QImage::Format_RGB32));

    // Doubling only the width means pixel x of the original should land near pixel 2x of the
    // stretched grab, on the same row.
    view.resize(natural.width() * 2, natural.height());
    const QImage stretched = view.grab().toImage();
    const QImage original = BitmapStore::bitmap(342).toImage();
    for (int x : {20, 200, 430})
        EXPECT_TRUE(near(stretched.pixelColor(2 * x, 30), original.pixelColor(x, 30))) << "x " << x;
    test::saveScreenshot(view, "banner");

    view.setBitmap(0);
    // Id 0 must blank the view again. The middle column of the wide view is compared with a pixel
    // of the grab taken before any bitmap was set.
    EXPECT_EQ(view.grab().toImage().pixelColor(natural.width(), 30), empty.pixelColor(10, 30));
}

}  // namespace
}  // namespace tavlo

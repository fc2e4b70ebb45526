/*
 * Tests MessageDisplayView, which lays out and paints a MessageDisplay's lines using colours from
 * ColourSlots. The fixture builds both for a chosen line capacity and window size and counts the
 * view's user-scroll and right-click callbacks. Lines are appended to the display, and settle()
 * lets the view refresh and paint before anything is checked. The tests cover hanging indent and
 * slot colours, following the end until the user scrolls, and keeping the same lines in view when
 * the display drops its oldest lines. They also check that a selection survives those drops.
 */
#include "Screenshots.h"
#include "gui/display/MessageDisplayView.h"

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QScrollBar>
#include <QTest>
#include <QTextLine>

#include <gtest/gtest.h>

#include <string>

namespace tavlo {
namespace {

constexpr Rgb kPrivateRed{200, 0, 0};

FontChoice boldFont(int pixels)
{
    // Negative height with point size 0 asks for a pixel-sized bold font.
    return FontChoice{"DejaVu Sans", -pixels, 0, 700, false};
}

std::string numbered(int n)
{
    char text[64];
    // Three-digit numbers keep every line the same width and let tests find lines such as
    // "line-013" by text.
    std::snprintf(text, sizeof text, "line-%03d some words to read\n", n);
    return text;
}

class MessageDisplayViewTest : public ::testing::Test {
protected:
    void make(std::size_t capacity, QSize size)
    {
        display = std::make_unique<MessageDisplay>(capacity);
        view = std::make_unique<MessageDisplayView>(*display, colours);
        // An interval of 0 keeps refreshes from waiting on a timer, so two event-loop passes are
        // enough.
        view->setFrameInterval(0);
        // Counts scrolls the view reports as the user's, which the scroll tests compare against.
        view->setUserScrolledHandler([this] { ++userScrolls; });
        view->setRightClickHandler([this] { ++rightClicks; });
        view->resize(size);
        view->show();
        settle();
    }

    // One turn of the loop: the coalesced refresh, then the paint it asks for.
    static void settle()
    {
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }

    void appendLines(int from, int count)
    {
        for (int n = from; n < from + count; ++n)
            display->appendText(numbered(n), false);
        settle();
    }

    // Grabs only the viewport, so the scroll bar and frame are left out of the image comparisons.
    QImage shown() const { return view->viewport()->grab().toImage(); }

    ColourSlots colours;
    std::unique_ptr<MessageDisplay> display;
    std::unique_ptr<MessageDisplayView> view;
    int userScrolls = 0;
    int rightClicks = 0;
};

// The leftmost pixel in rows [top, bottom) that is not the white page, -1 when none.
int leftmostInk(const QImage& image, int top, int bottom)
{
    // For each row, stops at the first non-white pixel and keeps the smallest such x; rows outside
    // the image are skipped.
    int leftmost = -1;
    for (int y = std::max(top, 0); y < std::min(bottom, image.height()); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) != QColor(Qt::white)) {
                if (leftmost < 0 || x < leftmost)
                    leftmost = x;
                break;
            }
    return leftmost;
}

TEST_F(MessageDisplayViewTest, IndentedLineWrapsWithHangingIndentInItsSlotColour)
{
    colours.setColour(ColourSlot::Private, kPrivateRed);
    make(MessageDisplay::kLineCapacity, QSize(320, 240));
    display->setFont(boldFont(20));
    display->setColour(ColourSlot::Private);
    // The true flag marks the line for hanging indent; "\r\n" ends it like "\n".
    display->appendText("private from anna       : a message long enough to wrap over several lines\r\n", true);
    display->setColour(ColourSlot::Info);
    display->appendText("an info line that also wraps but has no indent at all here\n", false);
    settle();

    const LaidOutLine* indented = view->cachedLayout(0);
    const LaidOutLine* plain = view->cachedLayout(1);
    ASSERT_NE(indented, nullptr);
    ASSERT_NE(plain, nullptr);
    ASSERT_GE(indented->layout.lineCount(), 2);
    ASSERT_GE(plain->layout.lineCount(), 2);
    EXPECT_GT(view->hangingIndent(), 0);
    qreal y = 0;
    for (int i = 0; i < indented->layout.lineCount(); ++i) {
        const QTextLine line = indented->layout.lineAt(i);
        // The first wrapped line starts at x 0, and each later line starts at the hanging indent.
        EXPECT_EQ(line.x(), i == 0 ? 0 : view->hangingIndent()) << "line " << i;
        // Lines stack with no gap: each starts where the previous one ends.
        EXPECT_EQ(line.y(), y) << "line " << i;
        y += line.height();
    }
    for (int i = 0; i < plain->layout.lineCount(); ++i)
        EXPECT_EQ(plain->layout.lineAt(i).x(), 0) << "line " << i;
    // The cached height is the total of the line heights rounded up, e.g. 3 lines of 23.4 give
    // 70.2, stored as 71.
    EXPECT_EQ(indented->height, static_cast<int>(std::ceil(y)));

    const QImage image = shown();
    const QTextLine first = indented->layout.lineAt(0);
    const QTextLine second = indented->layout.lineAt(1);
    const int firstInk = leftmostInk(image, static_cast<int>(first.y()), static_cast<int>(first.y() + first.height()));
    const int secondInk = leftmostInk(image, static_cast<int>(second.y()), static_cast<int>(second.y() + second.height()));
    ASSERT_GE(firstInk, 0);
    // Glyph ink may start a pixel or two away from a line's x, so the shift may fall 2 short of
    // the indent.
    EXPECT_GE(secondInk - firstInk, view->hangingIndent() - 2);

    bool slotColourShown = false;
    // Looks only within the first line's rows for a pixel exactly the private colour.
    for (int y0 = 0; y0 < indented->height && !slotColourShown; ++y0)
        for (int x = 0; x < image.width() && !slotColourShown; ++x)
            slotColourShown = image.pixelColor(x, y0) == QColor(kPrivateRed.red, kPrivateRed.green, kPrivateRed.blue);
    EXPECT_TRUE(slotColourShown);

    display->setFont(boldFont(14));
    // These extra lines only fill the screenshot and are not checked.
    for (ColourSlot slot : {ColourSlot::Channel, ColourSlot::Own, ColourSlot::OwnAction, ColourSlot::Info}) {
        display->setColour(slot);
        display->appendText("anna       : hello everybody, this is one of the channel's lines\n", true);
    }
    settle();
    test::saveScreenshot(*view, "message-display");
}

TEST_F(MessageDisplayViewTest, FollowsTheEndUntilTheUserScrollsThenHoldsStill)
{
    make(MessageDisplay::kLineCapacity, QSize(300, 200));
    appendLines(0, 200);
    QScrollBar& bar = *view->verticalScrollBar();
    EXPECT_TRUE(view->followsEnd());
    EXPECT_GT(bar.maximum(), 150);
    EXPECT_EQ(bar.value(), bar.maximum());
    const int endBefore = bar.maximum();
    appendLines(200, 30);
    EXPECT_EQ(bar.value(), bar.maximum());
    // Thirty more lines raise the maximum by exactly 30, so the scroll bar counts in lines.
    EXPECT_EQ(bar.maximum(), endBefore + 30);
    EXPECT_EQ(userScrolls, 0) << "following the end is not the user's scroll";

    // PageUp is the user's scroll: it is reported once and ends following the end.
    QTest::keyClick(view.get(), Qt::Key_PageUp);
    settle();
    EXPECT_EQ(userScrolls, 1);
    EXPECT_FALSE(view->followsEnd());
    const int top = view->topLine();
    EXPECT_LT(top, bar.maximum());
    const QImage before = shown();

    appendLines(230, 40);
    EXPECT_EQ(view->topLine(), top);
    EXPECT_EQ(userScrolls, 1);
    EXPECT_FALSE(view->followsEnd());
    // With following off, new lines change neither the top line nor the picture.
    EXPECT_EQ(shown(), before);

    // An angle delta of +120 is one upward wheel notch, which moves the view to earlier lines.
    QWheelEvent wheel(QPointF(50, 50), view->viewport()->mapToGlobal(QPointF(50, 50)), QPoint(), QPoint(0, 120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(view->viewport(), &wheel);
    settle();
    EXPECT_EQ(userScrolls, 2);
    EXPECT_LT(view->topLine(), top);

    // Ctrl+End is also a user scroll, and it turns following back on.
    QTest::keyClick(view.get(), Qt::Key_End, Qt::ControlModifier);
    settle();
    EXPECT_EQ(userScrolls, 3);
    EXPECT_TRUE(view->followsEnd());
    appendLines(270, 5);
    EXPECT_EQ(bar.value(), bar.maximum());
}

TEST_F(MessageDisplayViewTest, ScrolledViewKeepsItsLinesWhenTheOldestQuarterGoes)
{
    // Capacity 400; the 401st line makes the display drop its oldest quarter, 100 lines, leaving
    // 301.
    make(400, QSize(300, 200));
    appendLines(0, 400);
    for (int page = 0; page < 3; ++page)
        QTest::keyClick(view.get(), Qt::Key_PageUp);
    settle();
    const int top = view->topLine();
    // At least 100 is needed so that the dropped lines all lie above the view.
    ASSERT_GE(top, 100);
    const QImage before = shown();

    appendLines(400, 1);
    EXPECT_EQ(display->lineCount(), 301u);
    // The top line moves back by the 100 dropped lines, so the same text stays on screen.
    EXPECT_EQ(view->topLine(), top - 100);
    EXPECT_EQ(shown(), before);
    // Only the three PageUps count; the shift caused by the drop is not reported as a user scroll.
    EXPECT_EQ(userScrolls, 3);
}

TEST_F(MessageDisplayViewTest, SelectionSurvivesAppendsAndTheRemovalOfOldLines)
{
    // Capacity 40 with a tall window, so every line fits in view and a drop removes 10 lines.
    make(40, QSize(400, 900));
    display->setFont(boldFont(14));
    appendLines(0, 40);
    const LaidOutLine* line = view->cachedLayout(0);
    ASSERT_NE(line, nullptr);
    const int height = line->height;
    ASSERT_LT(40 * height, view->viewport()->height()) << "the test wants every line in view";

    QWidget* page = view->viewport();
    // Rows are one line high: the press lands mid-row in line-012 and the release in line-025.
    QTest::mousePress(page, Qt::LeftButton, {}, QPoint(30, 12 * height + height / 2));
    QTest::mouseMove(page, QPoint(40, 25 * height + height / 2));
    QTest::mouseRelease(page, Qt::LeftButton, {}, QPoint(40, 25 * height + height / 2));
    const QString selected = view->selectedText();
    ASSERT_TRUE(selected.contains(QStringLiteral("line-013 some words to read\nline-014")));
    ASSERT_TRUE(selected.contains(QStringLiteral("line-02")));

    QTest::keyClick(view.get(), Qt::Key_C, Qt::ControlModifier);
    // Ctrl+C copies exactly the selected text.
    EXPECT_EQ(QApplication::clipboard()->text(), selected);

    appendLines(40, 1);  // the store drops lines 0 to 9
    EXPECT_EQ(display->lineCount(), 31u);
    EXPECT_EQ(view->selectedText(), selected);

    appendLines(41, 10);  // and now lines 10 to 19: the selection starts at line 20
    EXPECT_EQ(view->selectedText(), selected.mid(selected.indexOf(QStringLiteral("line-020"))));

    QTest::mouseClick(page, Qt::RightButton, {}, QPoint(30, height / 2));
    EXPECT_EQ(rightClicks, 1);
    EXPECT_FALSE(view->selectedText().isEmpty()) << "a right click leaves the selection alone";

    // Clearing the display drops the selection and resumes following the end.
    display->clear();
    settle();
    EXPECT_TRUE(view->selectedText().isEmpty());
    EXPECT_TRUE(view->followsEnd());
}

}  // namespace
}  // namespace tavlo

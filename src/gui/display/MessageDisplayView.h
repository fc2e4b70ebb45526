#pragma once

#include "chatui/ColourSlots.h"
#include "chatui/MessageDisplay.h"
#include "gui/display/DisplayLayoutCache.h"
#include "gui/display/DisplaySelection.h"

#include <QAbstractScrollArea>
#include <QElapsedTimer>
#include <QFont>
#include <QTimer>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace tavlo {

// Draws the lines of the message display. A rich-text widget cannot keep up with a busy
// channel, so an append only marks the view stale; the lines are wrapped only when they come
// on screen, and the view is brought up to date once per turn of the event loop. It scrolls by
// whole lines: the scroll bar's value is the line shown at the top.
class MessageDisplayView : public QAbstractScrollArea, public MessageDisplayListener {
    Q_OBJECT

public:
    MessageDisplayView(MessageDisplay& display, const ColourSlots& colours, QWidget* parent = nullptr);
    ~MessageDisplayView() override;
    MessageDisplayView(const MessageDisplayView&) = delete;
    MessageDisplayView& operator=(const MessageDisplayView&) = delete;

    // Every scroll the user makes (wheel, scroll bar, keys); the main window pauses the channel.
    void setUserScrolledHandler(std::function<void()> handler) { userScrolled_ = std::move(handler); }
    // A right click anywhere in the display; the main window runs the font chooser.
    void setRightClickHandler(std::function<void()> handler) { rightClicked_ = std::move(handler); }

    // The shortest time between two updates of the screen: a screen shows no more frames
    // than that anyway. 0: every turn of the loop that brought lines.
    static constexpr int kFrameIntervalMs = 16;
    void setFrameInterval(int ms) { frameIntervalMs_ = ms; }

    // Whether new lines scroll into view; false once the user scrolled away from the end.
    bool followsEnd() const { return following_; }
    // The line at the top of the view (while following the end, the first line wholly shown).
    int topLine() const;
    QString selectedText() const;
    void copySelection() const;
    // The wrapped form of line `index` while the view keeps one.
    const LaidOutLine* cachedLayout(std::size_t index) const;
    // The indent of a line's continuation lines, in pixels.
    int hangingIndent() const;

    void linesAppended(std::size_t count) override;
    void oldestLinesRemoved(std::size_t count) override;
    void cleared() override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    struct Placed {
        std::size_t index;
        int top;
        const LaidOutLine* line;
    };

    std::uint64_t serialOf(std::size_t index) const { return removed_ + index; }
    const LaidOutLine& layoutOf(std::size_t index);
    const QFont& fontOf(const DisplayLine& line);
    QColor colourOf(ColourSlot slot) const;
    // The first line of the last page: the lines from there to the end fit in the view.
    std::size_t lastPageStart();
    bool bottomAnchored() const;
    std::vector<Placed> placeVisible();
    std::optional<DisplayPosition> positionAt(QPoint point);
    void updateGeometryOfText();
    void scheduleRefresh();
    void refresh();
    // Brings the scroll bar and the screen up to date.
    void present();
    // Moves the scroll bar without it counting as the user's scroll.
    void setScrollState(int maximum, int value);
    void invalidatePixels() { pixelsValid_ = false; }

    MessageDisplay& display_;
    const ColourSlots& colours_;
    DisplayLayoutCache layouts_;
    DisplaySelection selection_;
    std::vector<std::optional<QFont>> fonts_;
    std::function<void()> userScrolled_;
    std::function<void()> rightClicked_;
    std::uint64_t removed_ = 0;  // serial number of line 0
    std::size_t lineCount_ = 0;
    bool following_ = true;
    bool refreshQueued_ = false;
    int frameIntervalMs_ = kFrameIntervalMs;
    QElapsedTimer lastFrame_;
    QTimer frameTimer_;
    bool adjusting_ = false;
    // What is on screen is the end of the text anchored at the bottom, up to line shownEnd_, so
    // new lines can move the pixels up rather than repaint them.
    bool pixelsValid_ = false;
    std::uint64_t shownEnd_ = 0;
};

}  // namespace tavlo

/*
 * Shows a MessageDisplay's lines in a scroll area whose vertical scroll bar counts lines, not
 * pixels. The display's notifications only adjust counters and queue one refresh, which is
 * throttled to frames. A frame sets the scroll range from the last page and, when following the
 * bottom, scrolls the old pixels up instead of repainting. Lines are named by serial, their index
 * plus removed_, so cached layouts and the selection survive the dropping of old lines. Painting
 * and mouse handling both use placeVisible() to know where each line sits.
 */
#include "gui/display/MessageDisplayView.h"

#include "gui/FontMapping.h"
#include "gui/display/ByteText.h"
#include "gui/display/CoreColours.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTextLine>

#include <algorithm>

namespace tavlo {
namespace {

// Space between the frame and the text, as an edit control leaves it.
constexpr int kTextMargin = 3;
// The indent of a line's continuation: 500 twips, a twip being 1/1440 inch.
constexpr double kHangingIndentTwips = 500.0;
constexpr double kTwipsPerInch = 1440.0;

// A line as it is drawn: its line end goes, a line end inside it breaks the line.
QString displayText(const DisplayLine& line)
{
    QString text = fromByteText(line.text);
    // Trailing line ends are stripped first so a line ending in CR LF adds no empty row. Inner
    // line ends become line separators, which QTextLayout breaks on within one paragraph.
    while (!text.isEmpty() && (text.back() == u'\n' || text.back() == u'\r'))
        text.chop(1);
    text.remove(u'\r');
    text.replace(u'\n', QChar::LineSeparator);
    return text;
}

}  // namespace

MessageDisplayView::MessageDisplayView(MessageDisplay& display, const ColourSlots& colours, QWidget* parent)
    : QAbstractScrollArea(parent), display_(display), colours_(colours), lineCount_(display.lineCount())
{
    setFocusPolicy(Qt::StrongFocus);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    viewport()->setCursor(Qt::IBeamCursor);
    QPalette page = viewport()->palette();
    page.setColor(QPalette::Base, Qt::white);
    viewport()->setPalette(page);
    // One step is one line, as the bar's value is the top line's index.
    verticalScrollBar()->setSingleStep(1);
    // Every action on the scroll bar is the user's: wheel, drag, arrows, page clicks and keys.
    connect(verticalScrollBar(), &QScrollBar::actionTriggered, this, [this](int) {
        // actionTriggered is not emitted for setValue, so the view's own scroll updates never
        // reach this callback.
        if (userScrolled_)
            userScrolled_();
    });
    frameTimer_.setSingleShot(true);
    connect(&frameTimer_, &QTimer::timeout, this, [this] { present(); });
    // Paired with the destructor's setListener(nullptr), which needs the display to still exist
    // when the view goes.
    display_.setListener(this);
    scheduleRefresh();
}

MessageDisplayView::~MessageDisplayView()
{
    display_.setListener(nullptr);
}

int MessageDisplayView::topLine() const
{
    return verticalScrollBar()->value();
}

int MessageDisplayView::hangingIndent() const
{
    // Example: at 96 dots per inch, 500 times 96 divided by 1440 is 33.3, rounded to 33 pixels.
    return qRound(kHangingIndentTwips * logicalDpiX() / kTwipsPerInch);
}

const LaidOutLine* MessageDisplayView::cachedLayout(std::size_t index) const
{
    return index < lineCount_ ? layouts_.find(serialOf(index)) : nullptr;
}

// ---- the store's notifications

void MessageDisplayView::linesAppended(std::size_t count)
{
    // Only counted here; the lines are wrapped when a frame needs them.
    lineCount_ += count;
    scheduleRefresh();
}

void MessageDisplayView::oldestLinesRemoved(std::size_t count)
{
    // Clamped so the counters never go below zero when asked to remove more than is held.
    count = std::min(count, lineCount_);
    // removed_ only grows, so the serials of kept lines stay the same while their indexes shift
    // down.
    removed_ += count;
    lineCount_ -= count;
    selection_.linesRemovedBefore(removed_);
    layouts_.dropBefore(removed_);
    invalidatePixels();
    if (!following_) {
        // The lines in view stay in view.
        const int value = std::max(verticalScrollBar()->value() - static_cast<int>(count), 0);
        // Example: top line index 50 with 10 lines removed becomes 40, the same line.
        // setScrollState keeps this from counting as a user scroll.
        setScrollState(verticalScrollBar()->maximum(), value);
    }
    scheduleRefresh();
}

void MessageDisplayView::cleared()
{
    // Serials keep counting on past the cleared lines, so nothing cached under an old serial
    // matches a new line.
    removed_ += lineCount_;
    lineCount_ = 0;
    selection_.clear();
    layouts_.clear();
    following_ = true;
    invalidatePixels();
    scheduleRefresh();
}

// ---- bringing the view up to date

void MessageDisplayView::scheduleRefresh()
{
    if (refreshQueued_)
        return;
    // Any number of notifications before the event loop runs give a single refresh.
    refreshQueued_ = true;
    QMetaObject::invokeMethod(this, [this] { refresh(); }, Qt::QueuedConnection);
}

void MessageDisplayView::refresh()
{
    refreshQueued_ = false;
    // Lines that arrive faster than frames are shown are never wrapped at all: only those on
    // screen when the frame comes are.
    if (frameIntervalMs_ > 0 && lastFrame_.isValid() && !lastFrame_.hasExpired(frameIntervalMs_)) {
        // Example: interval 50 ms and last frame 20 ms ago, so the timer fires in 30 ms. A timer
        // already running is left alone so it is not pushed back.
        if (!frameTimer_.isActive())
            frameTimer_.start(static_cast<int>(frameIntervalMs_ - lastFrame_.elapsed()));
        return;
    }
    present();
}

void MessageDisplayView::present()
{
    // Restarted first so the frame interval counts from the start of this frame.
    lastFrame_.restart();
    updateGeometryOfText();
    const int lastPage = static_cast<int>(lastPageStart());
    // Following pins the top line to the last page; otherwise the old top is kept unless the range
    // shrank below it.
    setScrollState(lastPage, following_ ? lastPage : std::min(verticalScrollBar()->value(), lastPage));
    // The page step is the number of lines on the last page, at least 1.
    verticalScrollBar()->setPageStep(std::max(static_cast<int>(lineCount_) - lastPage, 1));

    const std::uint64_t end = serialOf(lineCount_);
    const int height = viewport()->height();
    int moved = height;
    // When the view sticks to the bottom, the heights of the lines added since shownEnd_ tell how
    // far the old pixels move. This needs the previous frame to have been bottom-anchored and its
    // end serial to be still held.
    if (pixelsValid_ && bottomAnchored() && shownEnd_ >= removed_ && shownEnd_ <= end) {
        moved = 0;
        for (std::uint64_t serial = shownEnd_; serial < end && moved < height; ++serial)
            moved += layoutOf(static_cast<std::size_t>(serial - removed_)).height;
    }
    // Moving a whole viewport or more repaints everything; moving 0 repaints nothing.
    if (moved >= height)
        viewport()->update();
    else if (moved > 0)
        viewport()->scroll(0, -moved);
    // Only a bottom-anchored frame leaves pixels that the next frame can scroll.
    pixelsValid_ = bottomAnchored();
    shownEnd_ = end;
}

void MessageDisplayView::setScrollState(int maximum, int value)
{
    // The flag makes scrollContentsBy ignore the change that setRange or setValue cause.
    adjusting_ = true;
    verticalScrollBar()->setRange(0, maximum);
    verticalScrollBar()->setValue(value);
    adjusting_ = false;
}

void MessageDisplayView::scrollContentsBy(int, int)
{
    if (adjusting_)
        return;
    // Reaching the maximum by hand turns following back on; any other position turns it off.
    following_ = verticalScrollBar()->value() == verticalScrollBar()->maximum();
    invalidatePixels();
    viewport()->update();
}

void MessageDisplayView::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    invalidatePixels();
    scheduleRefresh();
}

void MessageDisplayView::updateGeometryOfText()
{
    // Leaves a margin on each side and at least 1 pixel; setGeometry drops the layouts only if
    // width or indent changed.
    layouts_.setGeometry(std::max(viewport()->width() - 2 * kTextMargin, 1), hangingIndent());
}

// ---- layout

const QFont& MessageDisplayView::fontOf(const DisplayLine& line)
{
    // Fonts are cached by the line's font number: the vector grows on demand and each font is
    // built once.
    if (line.font >= fonts_.size())
        fonts_.resize(line.font + 1);
    std::optional<QFont>& font = fonts_[line.font];
    if (!font)
        font = toQFont(display_.fontOf(line));
    return *font;
}

QColor MessageDisplayView::colourOf(ColourSlot slot) const
{
    return toQColor(colours_.colour(slot));
}

const LaidOutLine& MessageDisplayView::layoutOf(std::size_t index)
{
    const DisplayLine& line = display_.line(index);
    const std::uint64_t serial = serialOf(index);
    if (const LaidOutLine* cached = layouts_.find(serial))
        return *cached;
    return layouts_.layout(serial, displayText(line), fontOf(line), line.indent);
}

std::size_t MessageDisplayView::lastPageStart()
{
    const int available = viewport()->height();
    int used = 0;
    for (std::size_t index = lineCount_; index > 0; --index) {
        used += layoutOf(index - 1).height;
        if (used > available)
            return index == lineCount_ ? lineCount_ - 1 : index;
    }
    return 0;
}

bool MessageDisplayView::bottomAnchored() const
{
    // When everything fits the range is 0, and lines are placed from the top instead.
    return following_ && verticalScrollBar()->maximum() > 0;
}

std::vector<MessageDisplayView::Placed> MessageDisplayView::placeVisible()
{
    updateGeometryOfText();
    std::vector<Placed> placed;
    const int height = viewport()->height();
    // Lines are stacked upward from the viewport's bottom until the top is passed, so the topmost
    // one may start above 0 and be cut. The list is then reversed into top-down order.
    if (bottomAnchored()) {
        int bottom = height;
        for (std::size_t index = lineCount_; index > 0 && bottom > 0; --index) {
            const LaidOutLine& line = layoutOf(index - 1);
            bottom -= line.height;
            placed.push_back({index - 1, bottom, &line});
        }
        std::reverse(placed.begin(), placed.end());
    } else {
        int top = 0;
        for (auto index = static_cast<std::size_t>(std::max(topLine(), 0)); index < lineCount_ && top < height; ++index) {
            const LaidOutLine& line = layoutOf(index);
            placed.push_back({index, top, &line});
            top += line.height;
        }
    }
    // The layouts of the lines just placed survive the trim, so the pointers in the result stay
    // valid.
    if (!placed.empty())
        layouts_.trim(serialOf(placed.front().index), serialOf(placed.back().index));
    return placed;
}

// ---- painting

void MessageDisplayView::paintEvent(QPaintEvent* event)
{
    QPainter painter(viewport());
    const QRect dirty = event->rect();
    const QPalette& colours = palette();
    for (const Placed& placed : placeVisible()) {
        if (placed.top + placed.line->height <= dirty.top() || placed.top > dirty.bottom())
            continue;
        QList<QTextLayout::FormatRange> selections;
        int from = 0;
        int to = 0;
        if (selection_.rangeIn(serialOf(placed.index), from, to)) {
            QTextLayout::FormatRange range;
            range.start = from;
            // An open-ended range runs to the end of the laid-out text.
            range.length = (to < 0 ? static_cast<int>(placed.line->layout.text().size()) : to) - from;
            range.format.setBackground(colours.highlight());
            range.format.setForeground(colours.highlightedText());
            selections.append(range);
        }
        // The pen carries the line's own colour; the selection's format overrides it inside the
        // range.
        painter.setPen(colourOf(display_.line(placed.index).colour));
        placed.line->layout.draw(&painter, QPointF(kTextMargin, placed.top), selections);
    }
}

// ---- selection

std::optional<DisplayPosition> MessageDisplayView::positionAt(QPoint point)
{
    const std::vector<Placed> placed = placeVisible();
    if (placed.empty())
        return std::nullopt;
    for (const Placed& line : placed) {
        // Takes the first line whose bottom is below the point. A point below every line falls on
        // the last line, and a point above the first line falls on the first.
        if (point.y() >= line.top + line.line->height && &line != &placed.back())
            continue;
        const QTextLayout& layout = line.line->layout;
        const int y = point.y() - line.top;
        for (int i = 0; i < layout.lineCount(); ++i) {
            const QTextLine row = layout.lineAt(i);
            // Within the line, this finds the row under the point, or else the last row. xToCursor
            // turns x, less the margin, into a character offset.
            if (y < row.y() + row.height() || i == layout.lineCount() - 1)
                return DisplayPosition{serialOf(line.index), row.xToCursor(point.x() - kTextMargin)};
        }
    }
    return std::nullopt;
}

QString MessageDisplayView::selectedText() const
{
    if (selection_.empty())
        return {};
    QStringList parts;
    const std::uint64_t last = selection_.last().line;
    for (std::uint64_t serial = selection_.first().line; serial <= last; ++serial) {
        // Selected lines that are no longer held, or not yet counted, are skipped.
        if (serial < removed_ || serial >= serialOf(lineCount_))
            continue;
        const QString text = displayText(display_.line(static_cast<std::size_t>(serial - removed_)));
        int from = 0;
        int to = 0;
        if (selection_.rangeIn(serial, from, to))
            parts.append(text.mid(from, to < 0 ? -1 : to - from));
    }
    // Lines are joined with newlines, and wrapped-line separators are turned back into newlines.
    return parts.join(u'\n').replace(QChar::LineSeparator, u'\n');
}

void MessageDisplayView::copySelection() const
{
    if (!selection_.empty())
        QGuiApplication::clipboard()->setText(selectedText());
}

void MessageDisplayView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton) {
        if (rightClicked_)
            rightClicked_();
        return;
    }
    if (event->button() != Qt::LeftButton)
        return;
    // positionAt fails only when no line is shown, and then the press clears the selection.
    if (const auto at = positionAt(event->position().toPoint()))
        selection_.start(*at);
    else
        selection_.clear();
    viewport()->update();
}

void MessageDisplayView::mouseMoveEvent(QMouseEvent* event)
{
    // Only drags with the left button held extend the selection.
    if (!(event->buttons() & Qt::LeftButton))
        return;
    if (const auto at = positionAt(event->position().toPoint())) {
        selection_.extendTo(*at);
        viewport()->update();
    }
}

void MessageDisplayView::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Copy)) {
        copySelection();
        return;
    }
    if (event->matches(QKeySequence::MoveToStartOfDocument)) {
        // triggerAction emits actionTriggered, so these keys count as user scrolls, just as the
        // scroll bar's own actions do.
        verticalScrollBar()->triggerAction(QAbstractSlider::SliderToMinimum);
        return;
    }
    if (event->matches(QKeySequence::MoveToEndOfDocument)) {
        verticalScrollBar()->triggerAction(QAbstractSlider::SliderToMaximum);
        return;
    }
    QAbstractScrollArea::keyPressEvent(event);
}

}  // namespace tavlo

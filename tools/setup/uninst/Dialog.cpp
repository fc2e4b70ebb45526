/*
 * An Xlib message dialog. The constructor picks colours and a font, fixes the height from the row
 * count, then creates, names and maps the window. handle turns key, mouse and window-manager close
 * events into a choice through choose. draw wraps the lines into at most the given rows and paints
 * bordered buttons centred along the bottom. run blocks on the event queue until a button is
 * chosen, while processPending handles only queued events, so a caller can keep working between
 * updates.
 */
#include "Dialog.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>

#include <algorithm>
#include <utility>

namespace tavlo::setup {
namespace {

constexpr int kWidth = 440;
constexpr int kMargin = 14;
constexpr int kRowGap = 2;
constexpr int kButtonWidth = 80;
constexpr int kButtonHeight = 24;
constexpr int kButtonGap = 12;
constexpr const char* kFontName = "fixed";
constexpr const char* kGreyName = "gray60";
constexpr const char* kEllipsis = "...";
// A few dozen characters fill a row; anything longer is cut in the middle before it is
// measured, so that a huge line from the log cannot make wrapping crawl.
constexpr std::size_t kKeptLineBytes = 240;
// Character metrics when the server has no font information at all.
constexpr int kCharWidth = 6;
// Used for ascent and descent only when no font structure could be obtained at all.
constexpr int kCharAscent = 10;
constexpr int kCharDescent = 3;

// Expose for redraws, and key and pointer-button events for choosing; the close protocol's
// ClientMessage and MappingNotify are delivered without any mask.
constexpr long kEventMask = ExposureMask | KeyPressMask | ButtonPressMask | ButtonReleaseMask | StructureNotifyMask;

// Keeps the first and last 120 bytes around "..."; a 1000-byte line becomes 243 bytes. The cut
// counts bytes, not characters.
std::string shortened(std::string line)
{
    if (line.size() <= kKeptLineBytes)
        return line;
    const std::size_t half = kKeptLineBytes / 2;
    return line.substr(0, half) + kEllipsis + line.substr(line.size() - half);
}

// Splits on single spaces and drops empty pieces, so "  a  b " gives {"a", "b"}. The loop runs
// while start <= size so a final word without a trailing space is still taken. An empty line gives
// no words.
std::vector<std::string> words(const std::string& line)
{
    std::vector<std::string> result;
    std::size_t start = 0;
    while (start <= line.size()) {
        std::size_t end = line.find(' ', start);
        if (end == std::string::npos)
            end = line.size();
        if (end > start)
            result.push_back(line.substr(start, end - start));
        start = end + 1;
    }
    return result;
}

}  // namespace

// Lines are shortened on entry, as in setLines, so no stored line exceeds 243 bytes.
Dialog::Dialog(Display* display, DialogContent content) : display_(display), content_(std::move(content))
{
    for (std::string& line : content_.lines)
        line = shortened(std::move(line));
    const int screen = DefaultScreen(display_);
    const Window root = RootWindow(display_, screen);
    ink_ = BlackPixel(display_, screen);
    paper_ = WhitePixel(display_, screen);
    // When the grey cannot be allocated, disabled buttons are drawn in the ink colour and look the
    // same as enabled ones.
    greyed_ = ink_;
    XColor shown{};
    XColor exact{};
    if (XAllocNamedColor(display_, DefaultColormap(display_, screen), kGreyName, &shown, &exact))
        greyed_ = shown.pixel;

    gc_ = XCreateGC(display_, root, 0, nullptr);
    // If the named font is missing, the GC's default font is only queried. fontLoaded_ tells the
    // destructor which to free: XFreeFont for a loaded font, XFreeFontInfo for queried metrics.
    font_ = XLoadQueryFont(display_, kFontName);
    fontLoaded_ = font_ != nullptr;
    if (fontLoaded_)
        XSetFont(display_, gc_, font_->fid);
    else
        font_ = XQueryFont(display_, XGContextFromGC(gc_));
    ascent_ = font_ ? font_->ascent : kCharAscent;
    descent_ = font_ ? font_->descent : kCharDescent;
    const int rowHeight = ascent_ + descent_ + kRowGap;
    // With ascent 10, descent 3 and 3 rows, a row is 15 pixels high and the window is 14 + 45 + 14
    // + 24 + 14 = 111 pixels.
    height_ = kMargin + content_.rows * rowHeight + kMargin + kButtonHeight + kMargin;

    // Centred on the screen, clamped to 0 when the screen is smaller than the window.
    const int x = std::max(0, (DisplayWidth(display_, screen) - kWidth) / 2);
    const int y = std::max(0, (DisplayHeight(display_, screen) - height_) / 2);
    window_ = XCreateSimpleWindow(display_, root, x, y, kWidth, static_cast<unsigned>(height_), 1, ink_, paper_);

    XStoreName(display_, window_, content_.title.c_str());
    // XStoreName sets WM_NAME; _NET_WM_NAME carries the same title typed as UTF8_STRING.
    XChangeProperty(display_, window_, XInternAtom(display_, "_NET_WM_NAME", False),
                    XInternAtom(display_, "UTF8_STRING", False), 8, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(content_.title.data()), static_cast<int>(content_.title.size()));
    // Copies are needed because XClassHint holds non-const char pointers.
    std::string resName = content_.resName;
    std::string resClass = content_.resClass;
    XClassHint classHint{resName.data(), resClass.data()};
    XSetClassHint(display_, window_, &classHint);

    XSizeHints size{};
    // Equal minimum, maximum and size ask the window manager for a window of exactly the fixed
    // size computed above.
    size.flags = PPosition | PSize | PMinSize | PMaxSize;
    size.x = x;
    size.y = y;
    size.width = size.min_width = size.max_width = kWidth;
    size.height = size.min_height = size.max_height = height_;
    XSetWMNormalHints(display_, window_, &size);
    XWMHints hints{};
    hints.flags = InputHint;
    // Asks the window manager for keyboard focus, which the Return, Escape and shortcut keys need.
    hints.input = True;
    XSetWMHints(display_, window_, &hints);

    wmProtocols_ = XInternAtom(display_, "WM_PROTOCOLS", False);
    wmDeleteWindow_ = XInternAtom(display_, "WM_DELETE_WINDOW", False);
    // The window manager's close then arrives as a ClientMessage, which handle treats as the
    // cancel button.
    XSetWMProtocols(display_, window_, &wmDeleteWindow_, 1);
    const Atom dialogType = XInternAtom(display_, "_NET_WM_WINDOW_TYPE_DIALOG", False);
    XChangeProperty(display_, window_, XInternAtom(display_, "_NET_WM_WINDOW_TYPE", False), XA_ATOM, 32,
                    PropModeReplace, reinterpret_cast<const unsigned char*>(&dialogType), 1);

    XSelectInput(display_, window_, kEventMask);
    XMapRaised(display_, window_);
    // XSync makes the window exist on the server before the constructor returns.
    XSync(display_, False);
}

Dialog::~Dialog()
{
    XDestroyWindow(display_, window_);
    XFreeGC(display_, gc_);
    if (fontLoaded_)
        XFreeFont(display_, font_);
    else if (font_)
        XFreeFontInfo(nullptr, font_, 1);
    XSync(display_, False);
}

void Dialog::setLines(std::vector<std::string> lines)
{
    for (std::string& line : lines)
        line = shortened(std::move(line));
    content_.lines = std::move(lines);
    draw();
}

void Dialog::setEnabled(bool enabled)
{
    content_.enabled = enabled;
    draw();
}

void Dialog::processPending()
{
    // XPending reports queued events after flushing, so the loop stops once the queue is empty
    // instead of waiting for more.
    while (XPending(display_) > 0) {
        XEvent event;
        XNextEvent(display_, &event);
        handle(event);
    }
}

std::size_t Dialog::run()
{
    // While the dialog is disabled, choose ignores every button, so run keeps waiting. Once
    // chosen_ is set, later calls return the same index at once.
    while (!chosen_) {
        XEvent event;
        XNextEvent(display_, &event);
        handle(event);
    }
    return *chosen_;
}

void Dialog::handle(XEvent& event)
{
    switch (event.type) {
    case Expose:
        // Only the last Expose of a series redraws; draw repaints the whole window anyway.
        if (event.xexpose.count == 0)
            draw();
        break;
    case KeyPress: {
        // Synthetic presses carry no modifiers, so the unshifted symbol is the one to read.
        const KeySym key = XLookupKeysym(&event.xkey, 0);
        if (key == XK_Return || key == XK_KP_Enter) {
            choose(content_.defaultButton);
        } else if (key == XK_Escape) {
            choose(content_.cancelButton);
        } else {
            // Every button is checked, but choose keeps only the first choice, so among duplicate
            // shortcuts the lowest index wins. Requiring a symbol stops buttons without a shortcut
            // from matching a key that has none.
            for (std::size_t i = 0; i < content_.buttons.size(); ++i)
                if (key != NoSymbol && content_.buttons[i].shortcut == key)
                    choose(i);
        }
        break;
    }
    case ButtonPress:
        // A click counts only when the left button is pressed and released over the same button;
        // pressed_ is cleared on every release.
        if (event.xbutton.button == Button1)
            pressed_ = buttonAt(event.xbutton.x, event.xbutton.y);
        break;
    case ButtonRelease:
        if (event.xbutton.button == Button1 && pressed_ && buttonAt(event.xbutton.x, event.xbutton.y) == pressed_)
            choose(*pressed_);
        pressed_.reset();
        break;
    case ClientMessage:
        // Only the WM_DELETE_WINDOW protocol message counts as a close; other client messages are
        // ignored.
        if (event.xclient.message_type == wmProtocols_ && event.xclient.format == 32 &&
            static_cast<Atom>(event.xclient.data.l[0]) == wmDeleteWindow_)
            choose(content_.cancelButton);
        break;
    case MappingNotify:
        // Keeps XLookupKeysym's tables current after a keyboard mapping change.
        XRefreshKeyboardMapping(&event.xmapping);
        break;
    default:
        break;
    }
}

void Dialog::choose(std::size_t button)
{
    // The first choice sticks. An index beyond the buttons, such as an unset cancel index with no
    // buttons, never chooses anything.
    if (content_.enabled && button < content_.buttons.size() && !chosen_)
        chosen_ = button;
}

void Dialog::draw()
{
    XClearWindow(display_, window_);
    XSetForeground(display_, gc_, ink_);
    const int rowHeight = ascent_ + descent_ + kRowGap;
    int baseline = kMargin + ascent_;
    // Baselines start one ascent below the top margin and are one row height apart. The text stays
    // in ink even when disabled; only the buttons turn grey.
    for (const std::string& row : textRows()) {
        XDrawString(display_, window_, gc_, kMargin, baseline, row.data(), static_cast<int>(row.size()));
        baseline += rowHeight;
    }
    XSetForeground(display_, gc_, content_.enabled ? ink_ : greyed_);
    for (std::size_t i = 0; i < content_.buttons.size(); ++i) {
        const Box box = buttonBox(i);
        // Sizes are one less than the box because X outlines are one pixel wider and taller than
        // the size given. The default button gets a second rectangle one pixel inside.
        XDrawRectangle(display_, window_, gc_, box.x, box.y, static_cast<unsigned>(box.width - 1),
                       static_cast<unsigned>(box.height - 1));
        if (i == content_.defaultButton)
            XDrawRectangle(display_, window_, gc_, box.x + 1, box.y + 1, static_cast<unsigned>(box.width - 3),
                           static_cast<unsigned>(box.height - 3));
        // The label is elided to leave two pixels on each side, then centred. In a 24-pixel box
        // with ascent 10 and descent 3, the baseline sits (24 + 10 - 3) / 2 = 15 pixels down.
        const std::string label = elide(content_.buttons[i].label, box.width - 4);
        const int labelX = box.x + (box.width - textWidth(label)) / 2;
        const int labelY = box.y + (box.height + ascent_ - descent_) / 2;
        XDrawString(display_, window_, gc_, labelX, labelY, label.data(), static_cast<int>(label.size()));
    }
    XFlush(display_);
}

Dialog::Box Dialog::buttonBox(std::size_t index) const
{
    const int count = static_cast<int>(content_.buttons.size());
    // Buttons are centred as a group. Three buttons take 3*80 + 2*12 = 264 pixels, so they start
    // at x = 88, 180 and 272.
    const int total = count * kButtonWidth + (count - 1) * kButtonGap;
    const int left = (kWidth - total) / 2;
    return {left + static_cast<int>(index) * (kButtonWidth + kButtonGap), height_ - kMargin - kButtonHeight,
            kButtonWidth, kButtonHeight};
}

std::optional<std::size_t> Dialog::buttonAt(int x, int y) const
{
    for (std::size_t i = 0; i < content_.buttons.size(); ++i) {
        const Box box = buttonBox(i);
        // Boxes are half-open, so a pixel on the right or bottom edge belongs to no button.
        if (x >= box.x && x < box.x + box.width && y >= box.y && y < box.y + box.height)
            return i;
    }
    return std::nullopt;
}

int Dialog::textWidth(std::string_view text) const
{
    // Without font metrics, every byte counts kCharWidth pixels.
    if (!font_)
        return kCharWidth * static_cast<int>(text.size());
    return XTextWidth(font_, text.data(), static_cast<int>(text.size()));
}

std::string Dialog::elide(std::string text, int width) const
{
    if (textWidth(text) <= width)
        return text;
    // Keeps ever fewer characters, split evenly, until the result fits; "installation" at six kept
    // tries "ins...ion". When nothing fits, "..." alone is returned even if it is wider than
    // width.
    for (std::size_t kept = text.size(); kept > 0; --kept) {
        const std::size_t head = kept / 2;
        std::string candidate = text.substr(0, head) + kEllipsis + text.substr(text.size() - (kept - head));
        if (textWidth(candidate) <= width)
            return candidate;
    }
    return kEllipsis;
}

std::vector<std::string> Dialog::textRows() const
{
    const int width = kWidth - 2 * kMargin;
    std::vector<std::string> rows;
    // Greedy wrapping within 440 - 28 = 412 pixels: words join a row while it fits, and a word too
    // wide on its own is elided, not split. Each line starts a new row, and an empty line gives an
    // empty row.
    for (const std::string& line : content_.lines) {
        std::string row;
        for (const std::string& word : words(line)) {
            const std::string joined = row.empty() ? word : row + " " + word;
            if (textWidth(joined) <= width) {
                row = joined;
                continue;
            }
            if (!row.empty())
                rows.push_back(row);
            row = elide(word, width);
        }
        rows.push_back(row);
    }
    // Surplus rows are cut, and the last kept row gets " ..." appended and is then elided to the
    // width. At least one row is kept even when rows is zero or negative.
    const auto room = static_cast<std::size_t>(std::max(content_.rows, 1));
    if (rows.size() > room) {
        rows.resize(room);
        rows.back() = elide(rows.back() + " " + kEllipsis, width);
    }
    return rows;
}

}  // namespace tavlo::setup

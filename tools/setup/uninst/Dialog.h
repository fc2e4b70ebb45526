#pragma once

#include <X11/Xlib.h>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tavlo::setup {

struct DialogButton {
    std::string label;
    KeySym shortcut = NoSymbol;  // a key that chooses it besides a click
};

struct DialogContent {
    std::string title;
    std::string resName;   // WM_CLASS
    std::string resClass;
    std::vector<std::string> lines;  // wrapped to the window's width
    std::vector<DialogButton> buttons;
    std::size_t defaultButton = 0;  // Return and KP_Enter; drawn with a thicker border
    std::size_t cancelButton = 0;   // Escape and the window manager's close
    int rows = 3;                   // text rows the window has room for; its size never changes
    bool enabled = true;            // whether the buttons can be chosen
};

// A fixed-size message window with a row of buttons, drawn with plain Xlib.
class Dialog {
public:
    // Creates and maps the window; it exists on the server once this returns.
    Dialog(Display* display, DialogContent content);
    ~Dialog();
    Dialog(const Dialog&) = delete;
    Dialog& operator=(const Dialog&) = delete;

    void setLines(std::vector<std::string> lines);
    void setEnabled(bool enabled);
    // Handles the events that have arrived, without waiting for more.
    void processPending();
    // Handles events until a button is chosen, and returns its index.
    std::size_t run();

private:
    struct Box {
        int x, y, width, height;
    };

    void handle(XEvent& event);
    void choose(std::size_t button);
    void draw();
    Box buttonBox(std::size_t index) const;
    std::optional<std::size_t> buttonAt(int x, int y) const;
    int textWidth(std::string_view text) const;
    std::string elide(std::string text, int width) const;
    std::vector<std::string> textRows() const;

    Display* display_;
    DialogContent content_;
    Window window_ = 0;
    GC gc_ = nullptr;
    XFontStruct* font_ = nullptr;
    bool fontLoaded_ = false;
    unsigned long ink_ = 0;
    unsigned long paper_ = 0;
    unsigned long greyed_ = 0;
    int ascent_ = 0;
    int descent_ = 0;
    int height_ = 0;
    Atom wmProtocols_ = None;
    Atom wmDeleteWindow_ = None;
    std::optional<std::size_t> pressed_;
    std::optional<std::size_t> chosen_;
};

}  // namespace tavlo::setup

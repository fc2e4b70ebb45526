#include "uninstall/X11WindowFinder.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstring>
#include <vector>

namespace tavlo {
namespace {

// Window managers put top-level windows inside frames, so the walk goes a few levels below the
// root rather than only through its direct children.
constexpr int kMaxDepth = 4;

// Windows may vanish while the tree is walked; the default handler would end the program.
int ignoreXError(Display*, XErrorEvent*)
{
    return 0;
}

// Whether the property holds exactly `text`. Reads at most one word more than the text, so a
// long foreign title is never fetched whole.
bool propertyEquals(Display* display, Window window, Atom property, const std::string& text)
{
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long bytesAfter = 0;
    unsigned char* data = nullptr;
    const long words = static_cast<long>(text.size() / 4 + 2);
    if (XGetWindowProperty(display, window, property, 0, words, False, AnyPropertyType, &type, &format, &count,
                           &bytesAfter, &data) != Success)
        return false;
    const bool equal = data != nullptr && format == 8 && bytesAfter == 0 && count == text.size() &&
                       std::memcmp(data, text.data(), count) == 0;
    if (data)
        XFree(data);
    return equal;
}

bool classEquals(Display* display, Window window, const std::string& className)
{
    XClassHint hint{};
    if (!XGetClassHint(display, window, &hint))
        return false;
    const bool equal = hint.res_class != nullptr && className == hint.res_class;
    if (hint.res_name)
        XFree(hint.res_name);
    if (hint.res_class)
        XFree(hint.res_class);
    return equal;
}

}  // namespace

X11WindowFinder::X11WindowFinder(const std::string& displayName)
{
    if (displayName.empty())
        return;
    XSetErrorHandler(ignoreXError);
    display_ = XOpenDisplay(displayName.c_str());
}

X11WindowFinder::~X11WindowFinder()
{
    if (display_)
        XCloseDisplay(display_);
}

bool X11WindowFinder::windowExists(const std::string& className, const std::string& title)
{
    return findWindow(className, title) != None;
}

unsigned long X11WindowFinder::findWindow(const std::string& className, const std::string& title) const
{
    if (!display_)
        return None;
    const Atom wmName = XA_WM_NAME;
    const Atom netWmName = XInternAtom(display_, "_NET_WM_NAME", False);

    struct Pending {
        Window window;
        int depth;
    };
    std::vector<Pending> pending{{DefaultRootWindow(display_), 0}};
    while (!pending.empty()) {
        const Pending current = pending.back();
        pending.pop_back();
        if (current.depth > 0 &&
            (propertyEquals(display_, current.window, wmName, title) ||
             propertyEquals(display_, current.window, netWmName, title)) &&
            (className.empty() || classEquals(display_, current.window, className)))
            return current.window;
        if (current.depth == kMaxDepth)
            continue;
        Window root = 0;
        Window parent = 0;
        Window* children = nullptr;
        unsigned int count = 0;
        if (!XQueryTree(display_, current.window, &root, &parent, &children, &count))
            continue;
        for (unsigned int i = 0; i < count; ++i)
            pending.push_back({children[i], current.depth + 1});
        if (children)
            XFree(children);
    }
    return None;
}

}  // namespace tavlo

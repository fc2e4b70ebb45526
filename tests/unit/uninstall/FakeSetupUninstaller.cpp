// Stands in for the setup uninstaller: shows its removal dialog until told to close it.
// Usage: uninsttv_fake_setup <marker folder>. It writes "shown" there once the dialog is up,
// closes it when "close" appears, and writes "closed" once it is gone.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <ctime>
#include <fstream>
#include <string>
#include <sys/stat.h>

namespace {

constexpr int kPollMs = 10;
constexpr int kGiveUpMs = 60000;

void touch(const std::string& path)
{
    std::ofstream(path) << "x";
}

bool present(const std::string& path)
{
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 2)
        return 2;
    const std::string markers = argv[1];
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return 3;
    const Window window = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 200, 80, 0, 0, 0);
    XStoreName(display, window, "Remove Programs From Your Computer");
    char name[] = "uninst";
    char className[] = "#32770";
    XClassHint hint{name, className};
    XSetClassHint(display, window, &hint);
    XMapWindow(display, window);
    XSync(display, False);
    touch(markers + "/shown");

    const timespec step{0, kPollMs * 1000000L};
    for (int waited = 0; waited < kGiveUpMs && !present(markers + "/close"); waited += kPollMs)
        ::nanosleep(&step, nullptr);

    XDestroyWindow(display, window);
    XSync(display, False);
    touch(markers + "/closed");
    XCloseDisplay(display);
    return 0;
}

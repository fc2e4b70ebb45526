// Appends lines to a shown message display view the way a busy channel does (a burst of lines
// for each turn of the event loop) and prints the rate and the peak memory. Not a test: the
// figures are for people to compare.
#include "chatui/ColourSlots.h"
#include "chatui/MessageDisplay.h"
#include "gui/display/MessageDisplayView.h"

#include <QApplication>

#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <string>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    constexpr int kLines = 100000;
    constexpr int kLinesPerTurn = 14;

    tavlo::MessageDisplay display;
    tavlo::ColourSlots colours;
    tavlo::MessageDisplayView view(display, colours);
    view.resize(640, 480);
    view.show();
    QCoreApplication::processEvents();

    const tavlo::ColourSlot lineColours[] = {tavlo::ColourSlot::Channel, tavlo::ColourSlot::Info, tavlo::ColourSlot::Private};
    char text[160];
    const auto start = std::chrono::steady_clock::now();
    for (int n = 0; n < kLines;) {
        for (int i = 0; i < kLinesPerTurn && n < kLines; ++i, ++n) {
            std::snprintf(text, sizeof text, "nick%-7d: message number %d with a few more words to wrap\n", n % 97, n);
            display.setColour(lineColours[n % 3]);
            display.appendText(text, n % 3 != 1);
        }
        QCoreApplication::processEvents();
    }
    QCoreApplication::processEvents();
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;

    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("platform       %s\n", qPrintable(QGuiApplication::platformName()));
    std::printf("lines          %d (%d a turn)\n", kLines, kLinesPerTurn);
    std::printf("seconds        %.3f\n", elapsed.count());
    std::printf("lines/second   %.0f\n", kLines / elapsed.count());
    std::printf("peak RSS MiB   %.1f\n", static_cast<double>(usage.ru_maxrss) / 1024.0);
    return 0;
}

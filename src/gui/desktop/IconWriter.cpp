#include "gui/images/BitmapStore.h"

#include <QGuiApplication>
#include <QPixmap>

#include <cstdio>

// Writes the program's icon as a PNG for the desktop's icon theme: tavlo-icon FILE [SIZE].
int main(int argc, char** argv)
{
    constexpr int kDefaultSize = 256;
    if (argc < 2 || argc > 3) {
        std::fputs("usage: tavlo-icon FILE [SIZE]\n", stderr);
        return 2;
    }
    QGuiApplication application(argc, argv);
    const int size = argc == 3 ? std::atoi(argv[2]) : kDefaultSize;
    if (size <= 0) {
        std::fputs("tavlo-icon: the size must be a positive number\n", stderr);
        return 2;
    }
    if (!tavlo::BitmapStore::appIcon(size).save(QString::fromLocal8Bit(argv[1]), "PNG")) {
        std::fprintf(stderr, "tavlo-icon: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}

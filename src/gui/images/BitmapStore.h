#pragma once

#include <QPixmap>
#include <QSize>

namespace tavlo {

// Every picture the client shows by number, drawn on first use and kept for the run.
class BitmapStore {
public:
    // The picture of `id`; a null pixmap for a number the client has no picture for.
    static const QPixmap& bitmap(int id);
    static QPixmap appIcon(int size);
    static QSize bannerSize();
};

}  // namespace tavlo

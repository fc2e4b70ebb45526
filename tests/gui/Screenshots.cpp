/*
 * Saves PNG screenshots under the folder TAVLO_SCREENSHOT_DIR names, creating it first; the widget
 * overload renders the widget with grab() and passes that image on.
 */
#include "Screenshots.h"

#include <QDir>
#include <QImage>
#include <QPixmap>
#include <QWidget>

namespace tavlo::test {

void saveScreenshot(const QImage& image, const char* name)
{
    const QString folder = QStringLiteral(TAVLO_SCREENSHOT_DIR);
    QDir().mkpath(folder);
    image.save(folder + u'/' + QString::fromUtf8(name) + QStringLiteral(".png"));
}

void saveScreenshot(QWidget& widget, const char* name)
{
    saveScreenshot(widget.grab().toImage(), name);
}

}  // namespace tavlo::test

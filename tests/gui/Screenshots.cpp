#include "Screenshots.h"

#include <QDir>
#include <QPixmap>
#include <QWidget>

namespace tavlo::test {

void saveScreenshot(QWidget& widget, const char* name)
{
    const QString folder = QStringLiteral(TAVLO_SCREENSHOT_DIR);
    QDir().mkpath(folder);
    widget.grab().save(folder + u'/' + QString::fromUtf8(name) + QStringLiteral(".png"));
}

}  // namespace tavlo::test

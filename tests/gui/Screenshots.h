#pragma once

class QImage;
class QWidget;

namespace tavlo::test {

// Writes what the widget shows to <build>/screenshots/<name>.png for people to look at.
void saveScreenshot(QWidget& widget, const char* name);
// The same for a picture drawn by the test itself.
void saveScreenshot(const QImage& image, const char* name);

}  // namespace tavlo::test

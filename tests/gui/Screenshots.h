#pragma once

class QWidget;

namespace tavlo::test {

// Writes what the widget shows to <build>/screenshots/<name>.png for people to look at.
void saveScreenshot(QWidget& widget, const char* name);

}  // namespace tavlo::test

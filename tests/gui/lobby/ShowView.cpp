/*
 * Resizes and shows a view, then waits until it is exposed and, when asked, until it is the active
 * window, turning either timeout into a gtest assertion failure.
 */
#include "ShowView.h"

#include <QTest>
#include <QWidget>

namespace tavlo::test {

::testing::AssertionResult showView(QWidget& view, QSize size, ShowUntil until)
{
    view.resize(size);
    view.show();
    if (!QTest::qWaitForWindowExposed(&view))
        return ::testing::AssertionFailure() << "the view never came on screen";
    if (until == ShowUntil::Active) {
        view.activateWindow();
        if (!QTest::qWaitForWindowActive(&view))
            return ::testing::AssertionFailure() << "the view never became the active window";
    }
    return ::testing::AssertionSuccess();
}

}  // namespace tavlo::test

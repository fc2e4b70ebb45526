#pragma once

#include <QSize>

#include <gtest/gtest.h>

class QWidget;

namespace tavlo::test {

enum class ShowUntil {
    Exposed,
    // Also the active window: focus moves only within it.
    Active,
};

// Shows a panel's view at `size`, as the chat window would beside the chat, and waits for it.
::testing::AssertionResult showView(QWidget& view, QSize size, ShowUntil until);

}  // namespace tavlo::test

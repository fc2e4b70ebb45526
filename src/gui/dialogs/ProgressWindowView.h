#pragma once

#include <QDialog>

#include <functional>

class QLabel;
class QProgressBar;
class QPushButton;

namespace tavlo {

class ProgressWindow;

// The progress window: the step's picture, its text, the bar, the clock and Cancel, each
// shown as the window's state says. The owner calls refresh() whenever that state changed
// (a step, a clock tick); Cancel hands over to `cancel`, which the owner answers by posting
// the window's cancel message and closing it.
class ProgressWindowView : public QDialog {
public:
    ProgressWindowView(const ProgressWindow& window, std::function<void()> cancel, QWidget* parent = nullptr);

    void refresh();

    const QLabel* textLabel() const { return text_; }
    const QLabel* clockLabel() const { return clock_; }
    const QProgressBar* bar() const { return bar_; }
    QPushButton* cancelButton() const { return cancelButton_; }

protected:
    void reject() override;

private:
    const ProgressWindow& window_;
    std::function<void()> cancel_;
    QLabel* picture_;
    QLabel* text_;
    QProgressBar* bar_;
    QLabel* clock_;
    QPushButton* cancelButton_;
};

}  // namespace tavlo

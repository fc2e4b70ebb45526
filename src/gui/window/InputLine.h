#pragma once

#include <QLineEdit>

#include <functional>

namespace tavlo {

// The input line below the message display; it tells when it gets the focus, which ends a
// pause of the channel.
class InputLine : public QLineEdit {
    Q_OBJECT

public:
    explicit InputLine(QWidget* parent = nullptr);

    void setFocusInHandler(std::function<void()> handler) { focusIn_ = std::move(handler); }

protected:
    void focusInEvent(QFocusEvent* event) override;

private:
    std::function<void()> focusIn_;
};

}  // namespace tavlo

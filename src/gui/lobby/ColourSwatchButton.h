#pragma once

#include "lobby/ColourButtons.h"

#include <QAbstractButton>

namespace tavlo {

// A colour button of a lobby panel: its face raised on its shade, sunk while it is the chosen
// colour. Whether it is the chosen one comes from the panel, never from a click of its own.
class ColourSwatchButton : public QAbstractButton {
    Q_OBJECT

public:
    explicit ColourSwatchButton(const ColourButton& colours, QWidget* parent = nullptr);

    void setChosen(bool chosen);
    bool chosen() const { return chosen_; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor face_;
    QColor shade_;
    bool chosen_ = false;
};

}  // namespace tavlo

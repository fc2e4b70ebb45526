#pragma once

#include "lobby/ironvale/IronvaleSettings.h"

#include <QObject>

class QGridLayout;
class QLabel;
class QLineEdit;
class QSlider;

namespace tavlo {

class IronvaleHostPanel;

// One of the host's numbers: its label, its slider and its free-text edit box, in a row of the
// settings grid. A step of the slider (arrow, page, wheel) and its release reach the panel as
// such, a drag as a drag, so that the panel sends on steps and release only. The box is free
// text, not a spin box: what is typed stays in the panel until Enter (or a full string) accepts
// or refuses it.
class IronvaleValueRow : public QObject {
    Q_OBJECT

public:
    IronvaleValueRow(IronvaleHostPanel& panel, IronvaleValue value, QGridLayout& grid, int row,
                     QObject* parent = nullptr);

    void refresh();
    // A refused value: the user types it again.
    void focusBox();

    QSlider* slider() const { return slider_; }
    QLineEdit* box() const { return box_; }

private:
    void sliderActed(int action);

    IronvaleHostPanel& panel_;
    const IronvaleValue value_;
    QLabel* label_;
    QSlider* slider_;
    QLineEdit* box_;
};

}  // namespace tavlo

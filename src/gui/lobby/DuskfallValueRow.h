#pragma once

#include "lobby/duskfall/DuskfallSettings.h"

#include <QObject>

class QGridLayout;
class QLabel;
class QLineEdit;
class QSlider;

namespace tavlo {

class DuskfallHostPanel;

// One of the host's four numbers: its label, its slider and its free-text edit box, in a row
// of the settings grid. The panel sends a number only when a movement ends, so a drag reaches it
// as moves and a release, and a key, page or wheel step as a move that ends at once. The box is
// free text: what is typed stays in the panel until Enter or the box losing the focus accepts or
// refuses it.
class DuskfallValueRow : public QObject {
    Q_OBJECT

public:
    DuskfallValueRow(DuskfallHostPanel& panel, DuskfallValue value, QGridLayout& grid, int row,
                     QObject* parent = nullptr);

    void refresh();
    // A refused value: the user types it again.
    void focusBox();

    QSlider* slider() const { return slider_; }
    QLineEdit* box() const { return box_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void sliderActed(int action);

    DuskfallHostPanel& panel_;
    const DuskfallValue value_;
    QLabel* label_;
    QSlider* slider_;
    QLineEdit* box_;
};

}  // namespace tavlo

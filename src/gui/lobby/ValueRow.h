#pragma once

#include <QObject>

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

class QLabel;
class QLineEdit;
class QSlider;

namespace tavlo {

class SettingsGroup;
class ValueBox;

// What a value row asks of its panel. The games read a slider differently (one sends on steps
// and release, the other only when a movement ends), so the view names the panel's verb for
// each movement rather than the row deciding.
struct ValueRowActions {
    // The thumb moved while held.
    std::function<void(int position)> drag;
    // A key, page or wheel step, which is over as soon as it happened.
    std::function<void(int position)> step;
    // The thumb let go.
    std::function<void(int position)> release;
    std::function<void(std::string_view text)> type;
    // Enter in the box.
    std::function<void()> confirm;
    // The box lost the focus; empty where leaving it means nothing to the panel.
    std::function<void()> leave;
};

// One of the host's numbers: its label, its slider and its free-text edit box, in a row of the
// settings group. The box is free text, not a spin box: what is typed stays in the panel until
// the panel accepts or refuses it.
class ValueRow : public QObject {
    Q_OBJECT

public:
    ValueRow(std::size_t maxLength, ValueRowActions actions, SettingsGroup& settings, QObject* parent = nullptr);

    void refresh(const ValueBox& shown, const std::string& caption, bool enabled);
    // A refused value: the user types it again.
    void focusBox();

    QSlider* slider() const { return slider_; }
    QLineEdit* box() const { return box_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void sliderActed(int action);

    const ValueRowActions actions_;
    QLabel* label_;
    QSlider* slider_;
    QLineEdit* box_;
};

}  // namespace tavlo

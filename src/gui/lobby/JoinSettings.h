#pragma once

#include "gui/lobby/SettingsGroup.h"

#include <cstddef>
#include <vector>

class QLabel;
class QLineEdit;

namespace tavlo {

// The host's settings as a strategy game's joiner sees them: each number and the scenario in a
// read-only field beside its label, the on/off options as sunken labels two to a row. It only
// shows; the view says what, by the index of the game's own value or option.
class JoinSettings : public SettingsGroup {
    Q_OBJECT

public:
    JoinSettings(std::size_t valueCount, std::size_t optionCount, QWidget* parent = nullptr);

    void showValue(std::size_t index, const QString& caption, const QString& text);
    void showOption(std::size_t index, const QString& text);
    void showScenario(const QString& caption, const QString& text);

    QLineEdit* valueField(std::size_t index) const { return values_[index]; }
    QLabel* optionLabel(std::size_t index) const { return options_[index]; }
    QLineEdit* scenarioField() const { return scenario_; }

private:
    std::vector<QLabel*> valueLabels_;
    std::vector<QLineEdit*> values_;
    std::vector<QLabel*> options_;
    QLabel* scenarioLabel_;
    QLineEdit* scenario_;
};

}  // namespace tavlo

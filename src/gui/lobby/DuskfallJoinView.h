#pragma once

#include "gui/lobby/LobbyPanelFrame.h"
#include "lobby/duskfall/DuskfallPanelListener.h"

#include <array>

class QGroupBox;
class QLabel;
class QLineEdit;

namespace tavlo {

class DuskfallJoinPanel;
class DuskfallPlayerBox;

// A joiner's Duskfall panel beside the chat: player info, where only the country and the colour
// act, and the host's settings read-only (the four numbers and the scenario in read-only fields,
// the five switches as labels). Redrawn from the panel whenever it changed.
class DuskfallJoinView : public LobbyPanelFrame, public DuskfallPanelListener {
    Q_OBJECT

public:
    explicit DuskfallJoinView(DuskfallJoinPanel& panel, QWidget* parent = nullptr);

    void panelChanged() override;
    void focusMainWindow() override;

    DuskfallPlayerBox& playerBox() const { return *player_; }
    QLineEdit* valueField(DuskfallValue value) const { return values_[static_cast<int>(value)]; }
    QLabel* switchLabel(DuskfallSwitch option) const { return switches_[static_cast<int>(option)]; }
    QLineEdit* scenarioField() const { return scenario_; }

private:
    QWidget* makeSettings();

    DuskfallJoinPanel& panel_;
    DuskfallPlayerBox* player_;
    QGroupBox* settings_;
    std::array<QLabel*, kDuskfallValueCount> valueLabels_{};
    std::array<QLineEdit*, kDuskfallValueCount> values_{};
    std::array<QLabel*, kDuskfallSwitchCount> switches_{};
    QLabel* scenarioLabel_;
    QLineEdit* scenario_;
};

}  // namespace tavlo

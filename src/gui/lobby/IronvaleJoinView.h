#pragma once

#include "gui/lobby/LobbyPanelFrame.h"
#include "lobby/ironvale/IronvalePanelListener.h"

#include <array>

class QGroupBox;
class QLabel;
class QLineEdit;

namespace tavlo {

class IronvaleJoinPanel;
class IronvalePlayerBox;

// A joiner's Ironvale panel beside the chat: player info, where only the side and the colour
// act, and the host's settings read-only (the three numbers and the scenario in read-only
// fields, the four toggles as labels). Redrawn from the panel whenever it changed.
class IronvaleJoinView : public LobbyPanelFrame, public IronvalePanelListener {
    Q_OBJECT

public:
    explicit IronvaleJoinView(IronvaleJoinPanel& panel, QWidget* parent = nullptr);

    void panelChanged() override;

    IronvalePlayerBox& playerBox() const { return *player_; }
    QLineEdit* valueField(IronvaleValue value) const { return values_[static_cast<int>(value)]; }
    QLabel* toggleLabel(IronvaleToggle toggle) const { return toggles_[static_cast<int>(toggle)]; }
    QLineEdit* scenarioField() const { return scenario_; }

private:
    QWidget* makeSettings();

    IronvaleJoinPanel& panel_;
    IronvalePlayerBox* player_;
    QGroupBox* settings_;
    std::array<QLabel*, kIronvaleValueCount> valueLabels_{};
    std::array<QLineEdit*, kIronvaleValueCount> values_{};
    std::array<QLabel*, kIronvaleToggleCount> toggles_{};
    QLabel* scenarioLabel_;
    QLineEdit* scenario_;
};

}  // namespace tavlo

#pragma once

#include "gui/lobby/LobbyPanelFrame.h"
#include "lobby/ironvale/IronvalePanelListener.h"

#include <array>

class QListWidget;
class QPushButton;

namespace tavlo {

class IronvaleHostPanel;
class IronvalePlayerBox;
class ScenarioAndStart;
class SettingsGroup;
class ValueRow;

// The host's Ironvale panel beside the chat: player info, the three numbers as sliders with
// edit boxes, the four toggle buttons, the scenario list and the start button. Every press,
// step and key goes to the panel; every control shows what the panel holds, redrawn whenever
// the panel says it changed. The panel outlives nothing here: the view stops being its
// listener only through whoever made it (LobbyViewSwitch).
class IronvaleHostView : public LobbyPanelFrame, public IronvalePanelListener {
    Q_OBJECT

public:
    explicit IronvaleHostView(IronvaleHostPanel& panel, QWidget* parent = nullptr);

    void panelChanged() override;
    void focusValueBox(IronvaleValue value) override;

    IronvalePlayerBox& playerBox() const { return *player_; }
    ValueRow& valueRow(IronvaleValue value) const { return *rows_[static_cast<int>(value)]; }
    QPushButton* toggleButton(IronvaleToggle toggle) const { return toggles_[static_cast<int>(toggle)]; }
    QListWidget* scenarioList() const;
    QPushButton* startButton() const;

private:
    SettingsGroup* makeSettings();

    IronvaleHostPanel& panel_;
    IronvalePlayerBox* player_;
    SettingsGroup* settings_;
    std::array<ValueRow*, kIronvaleValueCount> rows_{};
    std::array<QPushButton*, kIronvaleToggleCount> toggles_{};
    ScenarioAndStart* scenarios_;
};

}  // namespace tavlo

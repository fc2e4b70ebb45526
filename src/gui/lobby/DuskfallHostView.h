#pragma once

#include "gui/lobby/LobbyPanelFrame.h"
#include "lobby/duskfall/DuskfallPanelListener.h"

#include <array>

class QCheckBox;
class QListWidget;
class QPushButton;

namespace tavlo {

class DuskfallHostPanel;
class DuskfallPlayerBox;
class ScenarioAndStart;
class SettingsGroup;
class ValueRow;

// The host's Duskfall panel beside the chat: player info, the four numbers as sliders with edit
// boxes, the five switches as check boxes, the scenario list and the start button. Every choice,
// step and key goes to the panel; every control shows what the panel holds, redrawn whenever the
// panel says it changed. The view stops being the panel's listener only through whoever made it
// (LobbyViewSwitch).
class DuskfallHostView : public LobbyPanelFrame, public DuskfallPanelListener {
    Q_OBJECT

public:
    explicit DuskfallHostView(DuskfallHostPanel& panel, QWidget* parent = nullptr);

    void panelChanged() override;
    void focusValueBox(DuskfallValue value) override;
    void focusMainWindow() override;

    DuskfallPlayerBox& playerBox() const { return *player_; }
    ValueRow& valueRow(DuskfallValue value) const { return *rows_[static_cast<int>(value)]; }
    QCheckBox* switchBox(DuskfallSwitch option) const { return switches_[static_cast<int>(option)]; }
    QListWidget* scenarioList() const;
    QPushButton* startButton() const;

private:
    SettingsGroup* makeSettings();

    DuskfallHostPanel& panel_;
    DuskfallPlayerBox* player_;
    SettingsGroup* settings_;
    std::array<ValueRow*, kDuskfallValueCount> rows_{};
    std::array<QCheckBox*, kDuskfallSwitchCount> switches_{};
    ScenarioAndStart* scenarios_;
};

}  // namespace tavlo

#pragma once

#include "gui/lobby/LobbyPanelFrame.h"
#include "lobby/duskfall/DuskfallPanelListener.h"

#include <array>
#include <string>
#include <vector>

class QCheckBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;

namespace tavlo {

class DuskfallHostPanel;
class DuskfallPlayerBox;
class DuskfallValueRow;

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
    DuskfallValueRow& valueRow(DuskfallValue value) const { return *rows_[static_cast<int>(value)]; }
    QCheckBox* switchBox(DuskfallSwitch option) const { return switches_[static_cast<int>(option)]; }
    QListWidget* scenarioList() const { return scenarios_; }
    QPushButton* startButton() const { return start_; }

private:
    QWidget* makeSettings();
    void refreshScenarios();

    DuskfallHostPanel& panel_;
    DuskfallPlayerBox* player_;
    QGroupBox* settings_;
    std::array<DuskfallValueRow*, kDuskfallValueCount> rows_{};
    std::array<QCheckBox*, kDuskfallSwitchCount> switches_{};
    QLabel* scenariosLabel_;
    QListWidget* scenarios_;
    QPushButton* start_;
    // The rows the list holds, to refill it only when the panel rebuilt its own.
    std::vector<std::string> shownRows_;
};

}  // namespace tavlo

#pragma once

#include "gui/lobby/LobbyPanelFrame.h"
#include "lobby/duskfall/DuskfallPanelListener.h"

class QLabel;
class QLineEdit;

namespace tavlo {

class DuskfallJoinPanel;
class DuskfallPlayerBox;
class JoinSettings;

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
    QLineEdit* valueField(DuskfallValue value) const;
    QLabel* switchLabel(DuskfallSwitch option) const;
    QLineEdit* scenarioField() const;

private:
    DuskfallJoinPanel& panel_;
    DuskfallPlayerBox* player_;
    JoinSettings* settings_;
};

}  // namespace tavlo

#pragma once

#include "gui/lobby/LobbyPanelFrame.h"
#include "lobby/ironvale/IronvalePanelListener.h"

class QLabel;
class QLineEdit;

namespace tavlo {

class IronvaleJoinPanel;
class IronvalePlayerBox;
class JoinSettings;

// A joiner's Ironvale panel beside the chat: player info, where only the side and the colour
// act, and the host's settings read-only (the three numbers and the scenario in read-only
// fields, the four toggles as labels). Redrawn from the panel whenever it changed.
class IronvaleJoinView : public LobbyPanelFrame, public IronvalePanelListener {
    Q_OBJECT

public:
    explicit IronvaleJoinView(IronvaleJoinPanel& panel, QWidget* parent = nullptr);

    void panelChanged() override;

    IronvalePlayerBox& playerBox() const { return *player_; }
    QLineEdit* valueField(IronvaleValue value) const;
    QLabel* toggleLabel(IronvaleToggle toggle) const;
    QLineEdit* scenarioField() const;

private:
    IronvaleJoinPanel& panel_;
    IronvalePlayerBox* player_;
    JoinSettings* settings_;
};

}  // namespace tavlo

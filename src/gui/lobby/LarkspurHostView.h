#pragma once

#include "gui/lobby/LobbyPanelFrame.h"
#include "lobby/larkspur/LarkspurPanelListener.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;

namespace tavlo {

class LarkspurHostPanel;
class LarkspurPlayerBox;
class LarkspurRuleList;

// The host's board-game panel beside the chat: the own name with the token buttons, the check
// list of house rules and card decks, the turn timeout and the start button. Presses and
// choices go to the panel; every control shows what the panel holds, redrawn whenever it says it
// changed. The view stops being the panel's listener only through whoever made it
// (LobbyViewSwitch).
class LarkspurHostView : public LobbyPanelFrame, public LarkspurPanelListener {
    Q_OBJECT

public:
    explicit LarkspurHostView(LarkspurHostPanel& panel, QWidget* parent = nullptr);

    void panelChanged() override;

    LarkspurPlayerBox& playerBox() const { return *player_; }
    LarkspurRuleList* ruleList() const { return rules_; }
    QComboBox* timeoutList() const { return timeout_; }
    QPushButton* startButton() const { return start_; }

private:
    LarkspurHostPanel& panel_;
    LarkspurPlayerBox* player_;
    QGroupBox* settings_;
    LarkspurRuleList* rules_;
    QLabel* timeoutLabel_;
    QComboBox* timeout_;
    QPushButton* start_;
};

}  // namespace tavlo

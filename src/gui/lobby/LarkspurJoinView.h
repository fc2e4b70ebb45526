#pragma once

#include "gui/lobby/LobbyPanelFrame.h"
#include "lobby/larkspur/LarkspurPanelListener.h"

class QGroupBox;
class QLabel;
class QLineEdit;

namespace tavlo {

class LarkspurJoinPanel;
class LarkspurPlayerBox;
class LarkspurRuleList;

// A joiner's board-game panel beside the chat: the own name with the token buttons, which ask
// the host for a token, and the host's house rules and timeout read-only. Redrawn from the panel
// whenever it changed.
class LarkspurJoinView : public LobbyPanelFrame, public LarkspurPanelListener {
    Q_OBJECT

public:
    explicit LarkspurJoinView(LarkspurJoinPanel& panel, QWidget* parent = nullptr);

    void panelChanged() override;

    LarkspurPlayerBox& playerBox() const { return *player_; }
    LarkspurRuleList* ruleList() const { return rules_; }
    QLineEdit* timeoutField() const { return timeout_; }

private:
    LarkspurJoinPanel& panel_;
    LarkspurPlayerBox* player_;
    QGroupBox* settings_;
    LarkspurRuleList* rules_;
    QLabel* timeoutLabel_;
    QLineEdit* timeout_;
};

}  // namespace tavlo

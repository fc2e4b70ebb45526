/*
 * Builds the joiner's board-game panel: the player box, whose token presses go to the
 * LarkspurJoinPanel, and a settings group with the rule list and a read-only timeout field. The
 * rule list gets no callback. panelChanged copies the panel's captions, options and timeout text
 * into these widgets.
 */
#include "gui/lobby/LarkspurJoinView.h"

#include "gui/display/ByteText.h"
#include "gui/lobby/LarkspurPlayerBox.h"
#include "gui/lobby/LarkspurRuleList.h"
#include "gui/lobby/ReadOnlyField.h"
#include "lobby/larkspur/LarkspurJoinPanel.h"
#include "lobby/larkspur/LarkspurText.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace tavlo {
namespace {

// Room for the longest timeout.
constexpr int kTimeoutColumns = 4;

}  // namespace

LarkspurJoinView::LarkspurJoinView(LarkspurJoinPanel& panel, QWidget* parent)
    : LobbyPanelFrame(parent),
      panel_(panel),
      player_(new LarkspurPlayerBox([this](int token) { panel_.pressToken(token); })),
      settings_(new QGroupBox),
      rules_(new LarkspurRuleList),
      timeoutLabel_(new QLabel),
      timeout_(readOnlyField())
{
    setObjectName(QStringLiteral("LarkspurJoinView"));
    // Four average characters plus 12 pixels of frame.
    timeout_->setFixedWidth(timeout_->fontMetrics().averageCharWidth() * kTimeoutColumns + 12);

    auto* timeoutRow = new QHBoxLayout;
    timeoutRow->addWidget(timeoutLabel_);
    timeoutRow->addWidget(timeout_);
    timeoutRow->addStretch(1);
    auto* settings = new QVBoxLayout(settings_);
    settings->addWidget(rules_, 1);
    settings->addLayout(timeoutRow);

    QVBoxLayout& column = newColumn();
    column.addWidget(player_);
    column.addWidget(settings_, 1);
    placeColumn(column);

    // Registers after building, because panelChanged fills every widget.
    panel_.setListener(this);
    panelChanged();
}

void LarkspurJoinView::panelChanged()
{
    player_->refresh(panel_);
    settings_->setTitle(fromByteText(panel_.caption(LarkspurText::GameSettings)));
    // Passes true whatever the panel's controlsEnabled says.
    rules_->refresh(panel_.gameOptions(), true);
    timeoutLabel_->setText(fromByteText(panel_.caption(LarkspurText::Timeout)));
    timeout_->setText(fromByteText(panel_.timeoutText()));
    // Fitted once every text is in place.
    fitWidth();
}

}  // namespace tavlo

/*
 * Builds the host's board-game panel as one column: the player box with the token buttons, a
 * settings group holding the rule list and the timeout row, and the start button. Tokens, rule
 * rows, the timeout choice and start each call the LarkspurHostPanel. panelChanged redraws
 * everything from the panel and switches all controls on or off together.
 */
#include "gui/lobby/LarkspurHostView.h"

#include "gui/display/ByteText.h"
#include "gui/lobby/LarkspurPlayerBox.h"
#include "gui/lobby/LarkspurRuleList.h"
#include "lobby/larkspur/LarkspurHostPanel.h"
#include "lobby/larkspur/LarkspurText.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace tavlo {

LarkspurHostView::LarkspurHostView(LarkspurHostPanel& panel, QWidget* parent)
    : LobbyPanelFrame(parent),
      panel_(panel),
      player_(new LarkspurPlayerBox([this](int token) { panel_.pressToken(token); })),
      settings_(new QGroupBox),
      rules_(new LarkspurRuleList([this](int row) { panel_.pressOptionRow(row); })),
      timeoutLabel_(new QLabel),
      timeout_(new QComboBox),
      start_(new QPushButton)
{
    setObjectName(QStringLiteral("LarkspurHostView"));
    // Item i shows kLarkspurTimeouts[i], so combo indices are the ones selectTimeout and
    // timeoutIndex use.
    for (const int seconds : kLarkspurTimeouts)
        timeout_->addItem(QString::number(seconds));
    timeoutLabel_->setBuddy(timeout_);
    // currentIndexChanged also fires on changes made in code, which is why panelChanged blocks it.
    connect(timeout_, &QComboBox::currentIndexChanged, this, [this](int index) { panel_.selectTimeout(index); });
    connect(start_, &QPushButton::clicked, this, [this] { panel_.pressStart(); });

    auto* timeoutRow = new QHBoxLayout;
    timeoutRow->addWidget(timeoutLabel_);
    timeoutRow->addWidget(timeout_);
    timeoutRow->addStretch(1);
    auto* settings = new QVBoxLayout(settings_);
    settings->addWidget(rules_, 1);
    settings->addLayout(timeoutRow);

    QVBoxLayout& column = newColumn();
    column.addWidget(player_);
    // Stretch 1 gives the extra height to the settings, and so to the rule list.
    column.addWidget(settings_, 1);
    column.addWidget(start_);
    placeColumn(column);

    // Registers once all widgets exist, since panelChanged fills each one.
    panel_.setListener(this);
    panelChanged();
}

void LarkspurHostView::panelChanged()
{
    player_->refresh(panel_);
    settings_->setTitle(fromByteText(panel_.caption(LarkspurText::GameSettings)));
    const bool enabled = panel_.controlsEnabled();
    rules_->refresh(panel_.gameOptions(), enabled);
    timeoutLabel_->setText(fromByteText(panel_.caption(LarkspurText::Timeout)));
    {
        // Keeps the redraw from sending the shown index back to selectTimeout.
        const QSignalBlocker quiet(timeout_);
        timeout_->setCurrentIndex(panel_.timeoutIndex());
    }
    timeout_->setEnabled(enabled);
    start_->setText(fromByteText(panel_.caption(LarkspurText::StartGame)));
    start_->setEnabled(enabled);
    // Fitted after every caption is set.
    fitWidth();
}

}  // namespace tavlo

/*
 * Shows a joiner's view of a DuskfallJoinPanel. The player box still sends country and colour
 * choices to the panel, while the host's values, switches and scenario are only displayed through
 * JoinSettings. panelChanged rewrites every caption and value from the panel. The constructor runs
 * it once, after becoming the panel's listener.
 */
#include "gui/lobby/DuskfallJoinView.h"

#include "gui/display/ByteText.h"
#include "gui/lobby/DuskfallPlayerBox.h"
#include "gui/lobby/JoinSettings.h"
#include "lobby/duskfall/DuskfallCaptions.h"
#include "lobby/duskfall/DuskfallJoinPanel.h"

#include <QVBoxLayout>

namespace tavlo {

DuskfallJoinView::DuskfallJoinView(DuskfallJoinPanel& panel, QWidget* parent)
    : LobbyPanelFrame(parent),
      panel_(panel),
      player_(new DuskfallPlayerBox([this](int country) { panel_.selectCountry(country); },
                                    [this](int value) { panel_.pressColour(value); })),
      settings_(new JoinSettings(kDuskfallValueCount, kDuskfallSwitchCount))
{
    setObjectName(QStringLiteral("DuskfallJoinView"));
    QVBoxLayout& column = newColumn();
    column.addWidget(player_);
    column.addWidget(settings_);
    // The stretch keeps the boxes at the top when the column is taller than they need.
    column.addStretch(1);
    placeColumn(column);

    // Register first, then draw once, so the fields hold the panel's state from the start.
    panel_.setListener(this);
    panelChanged();
}

void DuskfallJoinView::panelChanged()
{
    player_->refresh(panel_);
    settings_->setTitle(fromByteText(panel_.caption(LobbyText::GameSettings)));
    // Each value and switch goes to the JoinSettings slot numbered by its enum value, within the
    // counts JoinSettings was made with.
    for (const DuskfallValue value : kDuskfallValues)
        settings_->showValue(static_cast<std::size_t>(value), fromByteText(panel_.caption(valueLabelId(value))),
                             fromByteText(panel_.valueText(value)));
    for (const DuskfallSwitch option : kDuskfallSwitches)
        settings_->showOption(static_cast<std::size_t>(option), fromByteText(panel_.switchLabel(option)));
    settings_->showScenario(fromByteText(panel_.caption(LobbyText::Scenario)), fromByteText(panel_.scenarioText()));
    fitWidth();
}

QLineEdit* DuskfallJoinView::valueField(DuskfallValue value) const
{
    return settings_->valueField(static_cast<std::size_t>(value));
}

QLabel* DuskfallJoinView::switchLabel(DuskfallSwitch option) const
{
    return settings_->optionLabel(static_cast<std::size_t>(option));
}

QLineEdit* DuskfallJoinView::scenarioField() const { return settings_->scenarioField(); }

// Moves focus to the top-level window, away from the panel.
void DuskfallJoinView::focusMainWindow() { window()->setFocus(Qt::OtherFocusReason); }

}  // namespace tavlo

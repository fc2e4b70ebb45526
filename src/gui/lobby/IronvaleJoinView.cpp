/*
 * Builds the joiner's Ironvale panel: the same player box as the host, whose side and colour
 * presses go to the IronvaleJoinPanel, above a JoinSettings group sized for the Ironvale values
 * and toggles. panelChanged copies the panel's captions, value texts, toggle labels and scenario
 * title into those read-only widgets, each indexed by its enum's integer value.
 */
#include "gui/lobby/IronvaleJoinView.h"

#include "gui/display/ByteText.h"
#include "gui/lobby/IronvalePlayerBox.h"
#include "gui/lobby/JoinSettings.h"
#include "lobby/ironvale/IronvaleCaptions.h"
#include "lobby/ironvale/IronvaleJoinPanel.h"

#include <QVBoxLayout>

namespace tavlo {

IronvaleJoinView::IronvaleJoinView(IronvaleJoinPanel& panel, QWidget* parent)
    : LobbyPanelFrame(parent),
      panel_(panel),
      player_(new IronvalePlayerBox([this](int side) { panel_.pressSide(side); },
                                    [this](int index) { panel_.pressColour(index); })),
      settings_(new JoinSettings(kIronvaleValueCount, kIronvaleToggleCount))
{
    setObjectName(QStringLiteral("IronvaleJoinView"));
    QVBoxLayout& column = newColumn();
    column.addWidget(player_);
    column.addWidget(settings_);
    // The stretch keeps both groups at the top of the column.
    column.addStretch(1);
    placeColumn(column);

    // Registers only after the widgets exist, because panelChanged fills all of them.
    panel_.setListener(this);
    panelChanged();
}

void IronvaleJoinView::panelChanged()
{
    player_->refresh(panel_);
    settings_->setTitle(fromByteText(panel_.caption(LobbyText::GameSettings)));
    for (const IronvaleValue value : kIronvaleValues)
        settings_->showValue(static_cast<std::size_t>(value), fromByteText(panel_.caption(valueLabelId(value))),
                             fromByteText(panel_.valueText(value)));
    for (const IronvaleToggle toggle : kIronvaleToggles)
        settings_->showOption(static_cast<std::size_t>(toggle), fromByteText(panel_.toggleLabel(toggle)));
    settings_->showScenario(fromByteText(panel_.caption(LobbyText::Scenario)), fromByteText(panel_.scenarioTitle()));
    // Fitted after every text is set.
    fitWidth();
}

QLineEdit* IronvaleJoinView::valueField(IronvaleValue value) const
{
    return settings_->valueField(static_cast<std::size_t>(value));
}

QLabel* IronvaleJoinView::toggleLabel(IronvaleToggle toggle) const
{
    return settings_->optionLabel(static_cast<std::size_t>(toggle));
}

QLineEdit* IronvaleJoinView::scenarioField() const { return settings_->scenarioField(); }

}  // namespace tavlo

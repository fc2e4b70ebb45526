#include "gui/lobby/IronvaleJoinView.h"

#include "gui/display/ByteText.h"
#include "gui/lobby/IronvalePlayerBox.h"
#include "gui/lobby/ReadOnlyField.h"
#include "lobby/ironvale/IronvaleCaptions.h"
#include "lobby/ironvale/IronvaleJoinPanel.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace tavlo {

IronvaleJoinView::IronvaleJoinView(IronvaleJoinPanel& panel, QWidget* parent)
    : LobbyPanelFrame(parent),
      panel_(panel),
      player_(new IronvalePlayerBox([this](int side) { panel_.pressSide(side); },
                                    [this](int index) { panel_.pressColour(index); })),
      settings_(new QGroupBox),
      scenarioLabel_(new QLabel),
      scenario_(readOnlyField())
{
    setObjectName(QStringLiteral("IronvaleJoinView"));
    auto* contents = new QWidget;
    auto* layout = new QVBoxLayout(contents);
    layout->setContentsMargins(4, 0, 4, 4);
    layout->addWidget(player_);
    layout->addWidget(makeSettings());
    layout->addStretch(1);
    setContents(contents);

    panel_.setListener(this);
    panelChanged();
}

QWidget* IronvaleJoinView::makeSettings()
{
    auto* grid = new QGridLayout(settings_);
    grid->setVerticalSpacing(3);
    int row = 0;
    for (const IronvaleValue value : kIronvaleValues) {
        const auto index = static_cast<std::size_t>(value);
        valueLabels_[index] = new QLabel;
        values_[index] = readOnlyField();
        grid->addWidget(valueLabels_[index], row, 0);
        grid->addWidget(values_[index], row, 1);
        ++row;
    }
    auto* toggles = new QGridLayout;
    for (const IronvaleToggle toggle : kIronvaleToggles) {
        const auto index = static_cast<std::size_t>(toggle);
        auto* label = new QLabel;
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        label->setAlignment(Qt::AlignCenter);
        toggles_[index] = label;
        toggles->addWidget(label, static_cast<int>(index) / 2, static_cast<int>(index) % 2);
    }
    grid->addLayout(toggles, row++, 0, 1, 2);
    grid->addWidget(scenarioLabel_, row, 0);
    grid->addWidget(scenario_, row, 1);
    grid->setColumnStretch(1, 1);
    return settings_;
}

void IronvaleJoinView::panelChanged()
{
    player_->refresh(panel_);
    settings_->setTitle(fromByteText(panel_.caption(LobbyText::GameSettings)));
    for (const IronvaleValue value : kIronvaleValues) {
        const auto index = static_cast<std::size_t>(value);
        valueLabels_[index]->setText(fromByteText(panel_.caption(valueLabelId(value))));
        values_[index]->setText(fromByteText(panel_.valueText(value)));
    }
    for (const IronvaleToggle toggle : kIronvaleToggles)
        toggles_[static_cast<std::size_t>(toggle)]->setText(fromByteText(panel_.toggleLabel(toggle)));
    scenarioLabel_->setText(fromByteText(panel_.caption(LobbyText::Scenario)));
    scenario_->setText(fromByteText(panel_.scenarioTitle()));
    fitWidth();
}

}  // namespace tavlo

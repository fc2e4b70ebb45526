#include "gui/lobby/DuskfallJoinView.h"

#include "gui/display/ByteText.h"
#include "gui/lobby/DuskfallPlayerBox.h"
#include "gui/lobby/ReadOnlyField.h"
#include "lobby/duskfall/DuskfallCaptions.h"
#include "lobby/duskfall/DuskfallJoinPanel.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace tavlo {

DuskfallJoinView::DuskfallJoinView(DuskfallJoinPanel& panel, QWidget* parent)
    : LobbyPanelFrame(parent),
      panel_(panel),
      player_(new DuskfallPlayerBox([this](int country) { panel_.selectCountry(country); },
                                    [this](int value) { panel_.pressColour(value); })),
      settings_(new QGroupBox),
      scenarioLabel_(new QLabel),
      scenario_(readOnlyField())
{
    setObjectName(QStringLiteral("DuskfallJoinView"));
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

QWidget* DuskfallJoinView::makeSettings()
{
    auto* grid = new QGridLayout(settings_);
    grid->setVerticalSpacing(3);
    int row = 0;
    for (const DuskfallValue value : kDuskfallValues) {
        const auto index = static_cast<std::size_t>(value);
        valueLabels_[index] = new QLabel;
        values_[index] = readOnlyField();
        grid->addWidget(valueLabels_[index], row, 0);
        grid->addWidget(values_[index], row, 1);
        ++row;
    }
    auto* switches = new QGridLayout;
    for (const DuskfallSwitch option : kDuskfallSwitches) {
        const auto index = static_cast<std::size_t>(option);
        auto* label = new QLabel;
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        label->setAlignment(Qt::AlignCenter);
        switches_[index] = label;
        switches->addWidget(label, static_cast<int>(index) / 2, static_cast<int>(index) % 2);
    }
    grid->addLayout(switches, row++, 0, 1, 2);
    grid->addWidget(scenarioLabel_, row, 0);
    grid->addWidget(scenario_, row, 1);
    grid->setColumnStretch(1, 1);
    return settings_;
}

void DuskfallJoinView::panelChanged()
{
    player_->refresh(panel_);
    settings_->setTitle(fromByteText(panel_.caption(LobbyText::GameSettings)));
    for (const DuskfallValue value : kDuskfallValues) {
        const auto index = static_cast<std::size_t>(value);
        valueLabels_[index]->setText(fromByteText(panel_.caption(valueLabelId(value))));
        values_[index]->setText(fromByteText(panel_.valueText(value)));
    }
    for (const DuskfallSwitch option : kDuskfallSwitches)
        switches_[static_cast<std::size_t>(option)]->setText(fromByteText(panel_.switchLabel(option)));
    scenarioLabel_->setText(fromByteText(panel_.caption(LobbyText::Scenario)));
    scenario_->setText(fromByteText(panel_.scenarioText()));
    fitWidth();
}

void DuskfallJoinView::focusMainWindow() { window()->setFocus(Qt::OtherFocusReason); }

}  // namespace tavlo

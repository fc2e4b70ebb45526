#include "gui/lobby/DuskfallHostView.h"

#include "gui/display/ByteText.h"
#include "gui/lobby/DuskfallPlayerBox.h"
#include "gui/lobby/DuskfallValueRow.h"
#include "lobby/duskfall/DuskfallCaptions.h"
#include "lobby/duskfall/DuskfallHostPanel.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace tavlo {
namespace {

// Rows of the list that stay visible however short the window.
constexpr int kScenarioRowsShown = 4;

}  // namespace

DuskfallHostView::DuskfallHostView(DuskfallHostPanel& panel, QWidget* parent)
    : LobbyPanelFrame(parent),
      panel_(panel),
      player_(new DuskfallPlayerBox([this](int country) { panel_.selectCountry(country); },
                                    [this](int value) { panel_.pressColour(value); })),
      settings_(new QGroupBox),
      scenariosLabel_(new QLabel),
      scenarios_(new QListWidget),
      start_(new QPushButton)
{
    setObjectName(QStringLiteral("DuskfallHostView"));
    scenarios_->setMinimumHeight(kScenarioRowsShown * scenarios_->fontMetrics().lineSpacing() +
                                 2 * scenarios_->frameWidth());
    scenariosLabel_->setBuddy(scenarios_);
    connect(scenarios_, &QListWidget::currentRowChanged, this, [this](int row) { panel_.selectScenario(row); });
    connect(scenarios_, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* item) { panel_.selectScenario(scenarios_->row(item)); });
    connect(start_, &QPushButton::clicked, this, [this] { panel_.pressStart(); });

    auto* contents = new QWidget;
    auto* layout = new QVBoxLayout(contents);
    layout->setContentsMargins(4, 0, 4, 4);
    layout->addWidget(player_);
    layout->addWidget(makeSettings());
    layout->addWidget(scenariosLabel_);
    layout->addWidget(scenarios_, 1);
    layout->addWidget(start_);
    setContents(contents);

    panel_.setListener(this);
    panelChanged();
}

QWidget* DuskfallHostView::makeSettings()
{
    auto* grid = new QGridLayout(settings_);
    grid->setVerticalSpacing(3);
    for (const DuskfallValue value : kDuskfallValues) {
        const int row = static_cast<int>(value);
        rows_[static_cast<std::size_t>(row)] = new DuskfallValueRow(panel_, value, *grid, row, this);
    }
    grid->setColumnStretch(1, 1);

    auto* switches = new QGridLayout;
    for (const DuskfallSwitch option : kDuskfallSwitches) {
        const int index = static_cast<int>(option);
        auto* box = new QCheckBox;
        switches_[static_cast<std::size_t>(index)] = box;
        switches->addWidget(box, index / 2, index % 2);
        // The panel decides what is ticked (bases and the flag tick each other), so the click
        // only asks it and the redraw shows the answer.
        connect(box, &QCheckBox::clicked, this, [this, option] { panel_.toggleSwitch(option); });
    }
    grid->addLayout(switches, kDuskfallValueCount, 0, 1, 3);
    return settings_;
}

void DuskfallHostView::panelChanged()
{
    player_->refresh(panel_);
    settings_->setTitle(fromByteText(panel_.caption(LobbyText::GameSettings)));
    for (DuskfallValueRow* row : rows_)
        row->refresh();
    const bool enabled = panel_.controlsEnabled();
    for (const DuskfallSwitch option : kDuskfallSwitches) {
        QCheckBox* box = switches_[static_cast<std::size_t>(option)];
        const QSignalBlocker quiet(box);
        box->setText(fromByteText(panel_.switchCaption(option)));
        box->setChecked(panel_.switchTicked(option));
        box->setEnabled(enabled);
    }
    scenariosLabel_->setText(fromByteText(panel_.caption(LobbyText::Scenarios)));
    refreshScenarios();
    start_->setText(fromByteText(panel_.caption(LobbyText::StartGame)));
    start_->setEnabled(panel_.startEnabled());
    fitWidth();
}

void DuskfallHostView::refreshScenarios()
{
    const QSignalBlocker quiet(scenarios_);
    if (shownRows_ != panel_.scenarioRows()) {
        shownRows_ = panel_.scenarioRows();
        scenarios_->clear();
        for (const std::string& row : shownRows_)
            scenarios_->addItem(fromByteText(row));
    }
    scenarios_->setCurrentRow(panel_.selectedRow());
    scenarios_->setEnabled(panel_.controlsEnabled());
}

void DuskfallHostView::focusValueBox(DuskfallValue value) { valueRow(value).focusBox(); }

void DuskfallHostView::focusMainWindow()
{
    window()->setFocus(Qt::OtherFocusReason);
}

}  // namespace tavlo

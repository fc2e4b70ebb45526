#include "gui/lobby/IronvaleHostView.h"

#include "gui/display/ByteText.h"
#include "gui/lobby/IronvalePlayerBox.h"
#include "gui/lobby/IronvaleValueRow.h"
#include "lobby/ironvale/IronvaleCaptions.h"
#include "lobby/ironvale/IronvaleHostPanel.h"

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

IronvaleHostView::IronvaleHostView(IronvaleHostPanel& panel, QWidget* parent)
    : LobbyPanelFrame(parent),
      panel_(panel),
      player_(new IronvalePlayerBox([this](int side) { panel_.pressSide(side); },
                                    [this](int index) { panel_.pressColour(index); })),
      settings_(new QGroupBox),
      scenariosLabel_(new QLabel),
      scenarios_(new QListWidget),
      start_(new QPushButton)
{
    setObjectName(QStringLiteral("IronvaleHostView"));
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

QWidget* IronvaleHostView::makeSettings()
{
    auto* grid = new QGridLayout(settings_);
    grid->setVerticalSpacing(3);
    for (const IronvaleValue value : kIronvaleValues) {
        const int row = static_cast<int>(value);
        rows_[static_cast<std::size_t>(row)] = new IronvaleValueRow(panel_, value, *grid, row, this);
    }
    grid->setColumnStretch(1, 1);

    auto* toggles = new QGridLayout;
    for (const IronvaleToggle toggle : kIronvaleToggles) {
        const int index = static_cast<int>(toggle);
        auto* button = new QPushButton;
        toggles_[static_cast<std::size_t>(index)] = button;
        toggles->addWidget(button, index / 2, index % 2);
        connect(button, &QPushButton::clicked, this, [this, toggle] { panel_.pressToggle(toggle); });
    }
    grid->addLayout(toggles, kIronvaleValueCount, 0, 1, 3);
    return settings_;
}

void IronvaleHostView::panelChanged()
{
    player_->refresh(panel_);
    settings_->setTitle(fromByteText(panel_.caption(LobbyText::GameSettings)));
    for (IronvaleValueRow* row : rows_)
        row->refresh();
    const bool enabled = panel_.controlsEnabled();
    for (const IronvaleToggle toggle : kIronvaleToggles) {
        QPushButton* button = toggles_[static_cast<std::size_t>(toggle)];
        button->setText(fromByteText(panel_.toggleLabel(toggle)));
        button->setEnabled(enabled);
    }
    scenariosLabel_->setText(fromByteText(panel_.caption(LobbyText::Scenarios)));
    refreshScenarios();
    start_->setText(fromByteText(panel_.caption(LobbyText::StartGame)));
    start_->setEnabled(panel_.startEnabled());
    fitWidth();
}

void IronvaleHostView::refreshScenarios()
{
    const QSignalBlocker quiet(scenarios_);
    const int table = panel_.expansionList() ? 1 : 0;
    if (table != shownTable_) {
        shownTable_ = table;
        scenarios_->clear();
        for (const IronvaleScenario& scenario : panel_.scenarios())
            scenarios_->addItem(fromByteText(scenario.title));
    }
    scenarios_->setCurrentRow(panel_.selectedRow());
    scenarios_->setEnabled(panel_.controlsEnabled());
}

void IronvaleHostView::focusValueBox(IronvaleValue value) { valueRow(value).focusBox(); }

}  // namespace tavlo

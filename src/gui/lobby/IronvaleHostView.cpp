/*
 * Builds the host's Ironvale panel as one column: the player box, a settings group of value rows
 * and toggle buttons, and then the scenario list with the start button. Every control is wired to
 * a call on the IronvaleHostPanel. The view registers itself as the panel's listener, and
 * panelChanged redraws every part from the panel's captions, values and scenarios before fitting
 * the width. Rows and toggles sit in arrays indexed by their enum's integer value, and valueRow
 * and toggleButton read them back the same way.
 */
#include "gui/lobby/IronvaleHostView.h"

#include "gui/display/ByteText.h"
#include "gui/lobby/IronvalePlayerBox.h"
#include "gui/lobby/ScenarioAndStart.h"
#include "gui/lobby/SettingsGroup.h"
#include "gui/lobby/ValueRow.h"
#include "lobby/ironvale/IronvaleCaptions.h"
#include "lobby/ironvale/IronvaleHostPanel.h"

#include <QPushButton>
#include <QVBoxLayout>

#include <string>
#include <vector>

namespace tavlo {

IronvaleHostView::IronvaleHostView(IronvaleHostPanel& panel, QWidget* parent)
    : LobbyPanelFrame(parent),
      panel_(panel),
      player_(new IronvalePlayerBox([this](int side) { panel_.pressSide(side); },
                                    [this](int index) { panel_.pressColour(index); })),
      scenarios_(new ScenarioAndStart(panel, this))
{
    setObjectName(QStringLiteral("IronvaleHostView"));
    QVBoxLayout& column = newColumn();
    column.addWidget(player_);
    // Kept in settings_ so panelChanged can retitle the group.
    settings_ = makeSettings();
    column.addWidget(settings_);
    scenarios_->addTo(column);
    placeColumn(column);

    // Registration follows the building of every widget, because panelChanged, called right below
    // and later by the panel, touches all of them.
    panel_.setListener(this);
    panelChanged();
}

SettingsGroup* IronvaleHostView::makeSettings()
{
    auto* settings = new SettingsGroup;
    // Each value's integer indexes rows_, so every entry of kIronvaleValues has to lie below
    // kIronvaleValueCount; ValueRow gets the box length from the panel and one callback per kind
    // of input.
    for (const IronvaleValue value : kIronvaleValues) {
        // The panel sends on steps and the release but not while the thumb is dragged; the box
        // waits for Enter, so leaving it means nothing.
        rows_[static_cast<std::size_t>(value)] =
            new ValueRow(panel_.valueBox(value).maxLength(),
                         {.drag = [this, value](int position) { panel_.sliderDragged(value, position); },
                          .step = [this, value](int position) { panel_.sliderStep(value, position); },
                          .release = [this, value](int position) { panel_.sliderReleased(value, position); },
                          .type = [this, value](std::string_view text) { panel_.typeValue(value, text); },
                          .confirm = [this, value] { panel_.confirmValue(value); },
                          .leave = {}},
                         *settings, this);
    }
    // Toggle buttons only get their click wiring here; their text and enabled state come from
    // panelChanged.
    for (const IronvaleToggle toggle : kIronvaleToggles) {
        auto* button = new QPushButton;
        toggles_[static_cast<std::size_t>(toggle)] = button;
        connect(button, &QPushButton::clicked, this, [this, toggle] { panel_.pressToggle(toggle); });
    }
    // Places the whole toggle array once every button exists.
    settings->addPairs(toggles_);
    return settings;
}

void IronvaleHostView::panelChanged()
{
    player_->refresh(panel_);
    settings_->setTitle(fromByteText(panel_.caption(LobbyText::GameSettings)));
    // Read once, then applied to all value rows and all toggles.
    const bool enabled = panel_.controlsEnabled();
    for (const IronvaleValue value : kIronvaleValues)
        valueRow(value).refresh(panel_.valueBox(value), panel_.caption(valueLabelId(value)), enabled);
    for (const IronvaleToggle toggle : kIronvaleToggles) {
        QPushButton* button = toggles_[static_cast<std::size_t>(toggle)];
        button->setText(fromByteText(panel_.toggleLabel(toggle)));
        button->setEnabled(enabled);
    }
    // ScenarioAndStart takes only the titles, so these are copied out of the panel's scenarios in
    // the panel's order.
    std::vector<std::string> titles;
    for (const IronvaleScenario& scenario : panel_.scenarios())
        titles.emplace_back(scenario.title);
    scenarios_->refresh(panel_, titles);
    // Runs last, after every caption and text is set, since those decide the width.
    fitWidth();
}

QListWidget* IronvaleHostView::scenarioList() const { return scenarios_->list(); }

QPushButton* IronvaleHostView::startButton() const { return scenarios_->startButton(); }

// The panel calls this to put the focus back on a value box.
void IronvaleHostView::focusValueBox(IronvaleValue value) { valueRow(value).focusBox(); }

}  // namespace tavlo

/*
 * Builds the host's lobby panel on a DuskfallHostPanel and keeps it in step with that panel. The
 * player box, one value row per DuskfallValue, one check box per DuskfallSwitch and the scenario
 * list are stacked in one column. Each control only reports to the panel. panelChanged then
 * rewrites every control, captions included, from the panel's state. Construction ends by becoming
 * the panel's listener and drawing once, so the controls show the panel's state before any change
 * arrives.
 */
#include "gui/lobby/DuskfallHostView.h"

#include "gui/display/ByteText.h"
#include "gui/lobby/DuskfallPlayerBox.h"
#include "gui/lobby/ScenarioAndStart.h"
#include "gui/lobby/SettingsGroup.h"
#include "gui/lobby/ValueRow.h"
#include "lobby/duskfall/DuskfallCaptions.h"
#include "lobby/duskfall/DuskfallHostPanel.h"

#include <QCheckBox>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace tavlo {

DuskfallHostView::DuskfallHostView(DuskfallHostPanel& panel, QWidget* parent)
    : LobbyPanelFrame(parent),
      panel_(panel),
      player_(new DuskfallPlayerBox([this](int country) { panel_.selectCountry(country); },
                                    [this](int value) { panel_.pressColour(value); })),
      scenarios_(new ScenarioAndStart(panel, this))
{
    setObjectName(QStringLiteral("DuskfallHostView"));
    QVBoxLayout& column = newColumn();
    column.addWidget(player_);
    // Must run before panelChanged, which reads every entry of rows_ and switches_; until then
    // those entries are null.
    settings_ = makeSettings();
    column.addWidget(settings_);
    scenarios_->addTo(column);
    placeColumn(column);

    panel_.setListener(this);
    panelChanged();
}

SettingsGroup* DuskfallHostView::makeSettings()
{
    auto* settings = new SettingsGroup;
    for (const DuskfallValue value : kDuskfallValues) {
        // The panel sends a number only when a movement ends, so a step is a release at once and
        // leaving the box settles what was typed there.
        const auto release = [this, value](int position) { panel_.sliderReleased(value, position); };
        // Each edit box is limited to the panel's maximum length for that value; the row's slot in
        // rows_ is the value's enum number.
        rows_[static_cast<std::size_t>(value)] =
            new ValueRow(panel_.valueBox(value).maxLength(),
                         {.drag = [this, value](int position) { panel_.sliderMoved(value, position); },
                          .step = release,
                          .release = release,
                          .type = [this, value](std::string_view text) { panel_.typeValue(value, text); },
                          .confirm = [this, value] { panel_.confirmValue(value); },
                          .leave = [this, value] { panel_.leaveValue(value); }},
                         *settings, this);
    }
    for (const DuskfallSwitch option : kDuskfallSwitches) {
        auto* box = new QCheckBox;
        switches_[static_cast<std::size_t>(option)] = box;
        // The panel decides what is ticked (bases and the flag tick each other), so the click
        // only asks it and the redraw shows the answer.
        connect(box, &QCheckBox::clicked, this, [this, option] { panel_.toggleSwitch(option); });
    }
    // Given the whole array once every box exists.
    settings->addPairs(switches_);
    return settings;
}

void DuskfallHostView::panelChanged()
{
    player_->refresh(panel_);
    settings_->setTitle(fromByteText(panel_.caption(LobbyText::GameSettings)));
    // One flag enables or disables all value rows and switches together.
    const bool enabled = panel_.controlsEnabled();
    for (const DuskfallValue value : kDuskfallValues)
        valueRow(value).refresh(panel_.valueBox(value), panel_.caption(valueLabelId(value)), enabled);
    for (const DuskfallSwitch option : kDuskfallSwitches) {
        QCheckBox* box = switches_[static_cast<std::size_t>(option)];
        // While the blocker lives, the box's signals stay quiet, so setting it from the panel's
        // state is not reported back as a choice.
        const QSignalBlocker quiet(box);
        box->setText(fromByteText(panel_.switchCaption(option)));
        box->setChecked(panel_.switchTicked(option));
        box->setEnabled(enabled);
    }
    scenarios_->refresh(panel_, panel_.scenarioRows());
    // Run last, after every caption has its new text.
    fitWidth();
}

QListWidget* DuskfallHostView::scenarioList() const { return scenarios_->list(); }

QPushButton* DuskfallHostView::startButton() const { return scenarios_->startButton(); }

void DuskfallHostView::focusValueBox(DuskfallValue value) { valueRow(value).focusBox(); }

void DuskfallHostView::focusMainWindow()
{
    // Moves focus to the top-level window that holds this view, away from the panel's controls.
    window()->setFocus(Qt::OtherFocusReason);
}

}  // namespace tavlo

/*
 * Builds a read-only settings group: one label-and-field row per value, option labels placed in
 * pairs, and the scenario row last. The show methods only set texts by index, and each index has
 * to be below the count given to the constructor.
 */
#include "gui/lobby/JoinSettings.h"

#include "gui/lobby/ReadOnlyField.h"

#include <QLabel>
#include <QLineEdit>

namespace tavlo {

JoinSettings::JoinSettings(std::size_t valueCount, std::size_t optionCount, QWidget* parent)
    : SettingsGroup(parent), scenarioLabel_(new QLabel), scenario_(readOnlyField())
{
    // Value rows come first, in index order, so a value's index is also its row.
    for (std::size_t index = 0; index < valueCount; ++index) {
        valueLabels_.push_back(new QLabel);
        values_.push_back(readOnlyField());
        addRow({valueLabels_.back(), values_.back()});
    }
    for (std::size_t index = 0; index < optionCount; ++index) {
        auto* label = new QLabel;
        // Sunken panels make the options look like indicators and not like buttons.
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        label->setAlignment(Qt::AlignCenter);
        options_.push_back(label);
    }
    // Added only after the loop, once every option label exists.
    addPairs(options_);
    // The scenario row comes after the options.
    addRow({scenarioLabel_, scenario_});
}

void JoinSettings::showValue(std::size_t index, const QString& caption, const QString& text)
{
    valueLabels_[index]->setText(caption);
    values_[index]->setText(text);
}

void JoinSettings::showOption(std::size_t index, const QString& text) { options_[index]->setText(text); }

void JoinSettings::showScenario(const QString& caption, const QString& text)
{
    scenarioLabel_->setText(caption);
    scenario_->setText(text);
}

}  // namespace tavlo

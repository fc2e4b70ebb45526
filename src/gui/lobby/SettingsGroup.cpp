/*
 * Lays out a settings group box as a grid whose rows are appended one after another, counted in
 * rows_. Each addRow or addPairs call takes exactly one row of that grid.
 */
#include "gui/lobby/SettingsGroup.h"

#include <QGridLayout>

namespace tavlo {

SettingsGroup::SettingsGroup(QWidget* parent) : QGroupBox(parent), grid_(new QGridLayout(this))
{
    grid_->setVerticalSpacing(3);
    grid_->setColumnStretch(1, 1);
}

void SettingsGroup::addRow(std::initializer_list<QWidget*> widgets)
{
    int column = 0;
    for (QWidget* widget : widgets)
        grid_->addWidget(widget, rows_, column++);
    ++rows_;
}

void SettingsGroup::addPairRow(const std::vector<QWidget*>& widgets)
{
    auto* pairs = new QGridLayout;
    for (std::size_t index = 0; index < widgets.size(); ++index)
        pairs->addWidget(widgets[index], static_cast<int>(index / 2), static_cast<int>(index % 2));
    grid_->addLayout(pairs, rows_++, 0, 1, grid_->columnCount());
}

}  // namespace tavlo

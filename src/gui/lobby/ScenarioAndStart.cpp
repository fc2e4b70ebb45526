/*
 * Wires the scenario list and the start button to the panel's callbacks, and redraws both from the
 * panel. showList refills the list only when the panel's rows differ from the cached copy. It
 * blocks the list's signals while it sets the current row, so drawing the panel's choice never
 * reports back to the panel as a new choice.
 */
#include "gui/lobby/ScenarioAndStart.h"

#include "gui/display/ByteText.h"

#include <QBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>

#include <utility>

namespace tavlo {
namespace {

// Rows of the list that stay visible however short the window.
constexpr int kScenarioRowsShown = 4;

}  // namespace

ScenarioAndStart::ScenarioAndStart(std::function<void(int row)> selectRow, std::function<void()> pressStart,
                                   QObject* parent)
    : QObject(parent), label_(new QLabel), list_(new QListWidget), start_(new QPushButton)
{
    // Four text lines in the list's font, plus its frame on both sides.
    list_->setMinimumHeight(kScenarioRowsShown * list_->fontMetrics().lineSpacing() + 2 * list_->frameWidth());
    label_->setBuddy(list_);
    connect(list_, &QListWidget::currentRowChanged, this, selectRow);
    // A double-click also sends the row, so choosing the row that is already current still reaches
    // the panel.
    connect(list_, &QListWidget::itemDoubleClicked, this,
            [this, selectRow](QListWidgetItem* item) { selectRow(list_->row(item)); });
    connect(start_, &QPushButton::clicked, this, std::move(pressStart));
}

void ScenarioAndStart::addTo(QBoxLayout& column)
{
    column.addWidget(label_);
    column.addWidget(list_, 1);
    column.addWidget(start_);
}

void ScenarioAndStart::showList(const std::string& caption, const std::vector<std::string>& rows, int selectedRow,
                                bool enabled)
{
    label_->setText(fromByteText(caption));
    const QSignalBlocker quiet(list_);
    if (shownRows_ != rows) {
        shownRows_ = rows;
        list_->clear();
        for (const std::string& row : shownRows_)
            list_->addItem(fromByteText(row));
    }
    list_->setCurrentRow(selectedRow);
    list_->setEnabled(enabled);
}

void ScenarioAndStart::showStart(const std::string& caption, bool enabled)
{
    start_->setText(fromByteText(caption));
    start_->setEnabled(enabled);
}

}  // namespace tavlo

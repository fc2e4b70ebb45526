#pragma once

#include "lobby/LobbyTexts.h"

#include <QObject>

#include <functional>
#include <string>
#include <vector>

class QBoxLayout;
class QLabel;
class QListWidget;
class QPushButton;

namespace tavlo {

// The foot of a strategy game's host panel: the scenario list under its label, and the start
// button. A row chosen or double-clicked and the start pressed go to the panel; what is selected
// and what is enabled is only ever what the panel holds.
class ScenarioAndStart : public QObject {
    Q_OBJECT

public:
    // For a host panel of either strategy game: both name these verbs alike.
    template <class Panel>
    explicit ScenarioAndStart(Panel& panel, QObject* parent = nullptr)
        : ScenarioAndStart([&panel](int row) { panel.selectScenario(row); }, [&panel] { panel.pressStart(); }, parent)
    {
    }

    // The label, the list (taking the spare height) and the button, below what `column` holds.
    void addTo(QBoxLayout& column);

    // Draws the state of the panel, whose list holds `rows`.
    template <class Panel>
    void refresh(const Panel& panel, const std::vector<std::string>& rows)
    {
        showList(panel.caption(LobbyText::Scenarios), rows, panel.selectedRow(), panel.controlsEnabled());
        showStart(panel.caption(LobbyText::StartGame), panel.startEnabled());
    }

    QListWidget* list() const { return list_; }
    QPushButton* startButton() const { return start_; }

private:
    ScenarioAndStart(std::function<void(int row)> selectRow, std::function<void()> pressStart, QObject* parent);
    void showList(const std::string& caption, const std::vector<std::string>& rows, int selectedRow, bool enabled);
    void showStart(const std::string& caption, bool enabled);

    QLabel* label_;
    QListWidget* list_;
    QPushButton* start_;
    // The rows the list holds, to refill it only when the panel rebuilt its own: a refill would
    // lose where the user scrolled.
    std::vector<std::string> shownRows_;
};

}  // namespace tavlo

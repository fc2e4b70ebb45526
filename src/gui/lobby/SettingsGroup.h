#pragma once

#include <QGroupBox>

#include <initializer_list>
#include <iterator>
#include <vector>

class QGridLayout;

namespace tavlo {

// The "Game Settings" group of a strategy game's panel: rows of controls in a grid whose second
// column takes the spare width, and the game's on/off options two to a row. What the controls
// are and what they ask of the panel is the view's.
class SettingsGroup : public QGroupBox {
    Q_OBJECT

public:
    explicit SettingsGroup(QWidget* parent = nullptr);

    // Places `widgets` side by side in the next row, one column each.
    void addRow(std::initializer_list<QWidget*> widgets);
    // Places `widgets` two to a row in the next row, across every column the rows above use.
    template <class Widgets>
    void addPairs(const Widgets& widgets)
    {
        addPairRow(std::vector<QWidget*>(std::begin(widgets), std::end(widgets)));
    }

private:
    void addPairRow(const std::vector<QWidget*>& widgets);

    QGridLayout* grid_;
    int rows_ = 0;
};

}  // namespace tavlo

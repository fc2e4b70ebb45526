#pragma once

#include "lobby/duskfall/DuskfallColours.h"

#include <QGroupBox>

#include <array>
#include <functional>
#include <string>

class QComboBox;
class QLabel;
class QLineEdit;

namespace tavlo {

class ColourSwatchButton;

// The "Player Info" group that both Duskfall panels show: the own name drawn in the chosen
// colour, the country list and the eight colour buttons. Choices go to the panel; what is
// selected and chosen is only ever what the panel holds.
class DuskfallPlayerBox : public QGroupBox {
    Q_OBJECT

public:
    DuskfallPlayerBox(std::function<void(int country)> selectCountry, std::function<void(int value)> pressColour,
                      QWidget* parent = nullptr);

    // Draws the state of a host or joiner panel.
    template <class Panel>
    void refresh(const Panel& panel)
    {
        refresh([&panel](int id) -> const std::string& { return panel.caption(id); }, panel.ownName(),
                panel.country(), panel.colour(), panel.controlsEnabled());
    }

    QComboBox* countryList() const { return countries_; }
    // The button of a colour value (8 to 15).
    ColourSwatchButton* colourButton(int value) const
    {
        return colours_[static_cast<std::size_t>(value - kFirstDuskfallColour)];
    }
    const QLineEdit* nameField() const { return name_; }

private:
    void refresh(const std::function<const std::string&(int)>& caption, const std::string& name, int country,
                 int colour, bool enabled);

    QLabel* nameLabel_;
    QLabel* countryLabel_;
    QLabel* colourLabel_;
    QLineEdit* name_;
    QComboBox* countries_;
    std::array<ColourSwatchButton*, kDuskfallColourCount> colours_;
};

}  // namespace tavlo
